#pragma once
#include "framework/kit/Location.h"

class CFS_jackInBox;
namespace corecode {
class CTimerCallback;
}

// Close-up of the jack-in-the-box in the child's bedroom, with a doll beside it that blinks about
// every ten seconds.
class CJackInBox_scene : public kit::Location {
    CORECODE_REFLECT
public:
    // Frames between the doll's blinks: just over ten seconds.
    static constexpr int kBlinkSeconds = 10;

    CJackInBox_scene();
    void init() override;

    virtual void dollBlink();

    std::shared_ptr<CFS_jackInBox> m_pJack;
    std::shared_ptr<flash::display::MovieClip> m_pDollsEyes;
    int m_nBlinkCount = 0;
    std::shared_ptr<corecode::CTimerCallback> m_pTimer;

protected:
    kit::SceneTable table() override;
};
