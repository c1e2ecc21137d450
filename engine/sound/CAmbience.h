#pragma once
#include "engine/sound/CMusic.h"

namespace corecode::sound {

// One ambient effect of a scene: a music entry with a repeat count and a countdown of ambience
// passes before it may start again.
class CAmbience : public CMusic {
    CORECODE_REFLECT
public:
    CAmbience();

    void onSoundEnd(const std::shared_ptr<CSound>& sound) override;
    void Play() override;

    bool repeatsEndlessly() const { return m_nRepeat < 0; }
    // Carries the endless loop that `previous` plays on, without a gap: the sound becomes this
    // entry's, at this entry's volume and pan.
    void takeOver(CAmbience& previous);

    int m_nRepeat = 0;
    bool m_bEnabled = true;
    double m_nInitialValue = 0;
    int m_nCountDownValue = 0;
    int m_nCountDown = 5;
};

} // namespace corecode::sound
