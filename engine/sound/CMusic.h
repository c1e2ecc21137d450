#pragma once
#include "engine/reflect/CObject.h"
#include "engine/sound/CSound.h"

#include <memory>
#include <string>

namespace corecode {
class CPause;
}

namespace corecode::sound {

// One music entry of a scene in the music and ambience table. The name "silence" makes an
// entry that plays nothing for m_nLength milliseconds.
class CMusic : public CObject {
    CORECODE_REFLECT
public:
    static constexpr const char* SILENCE = "silence";
    static constexpr const char* GROUP = "music_and_ambience";

    CMusic() = default;

    virtual void stop();
    virtual void fadeout();
    virtual bool HasFinished() const;
    // The entry's sound (or silence) ended: the sound leaves the registry.
    virtual void onSoundEnd(const std::shared_ptr<CSound>& sound);
    virtual void Play();

    bool isSilence() const { return m_szName == SILENCE; }

    std::string m_szName;
    std::string m_szSceneName;
    std::shared_ptr<CSound> m_pSound;
    double m_nVolume = 1;
    double m_nPanning = 0;
    int m_nChance = 0;
    int m_nLength = 0;
    int m_nOverride = 0;
    int m_nGetOverriden = 0;
    // The entry of a later scene that took this running entry over.
    std::weak_ptr<CMusic> m_pHijackScene;
    std::shared_ptr<corecode::CPause> m_pPause;
    std::string m_szDir = "Music/";

protected:
    // The registered sound under the entry's name, with onSoundEnd as its completion.
    void loadForPlay();
    // Calls onSoundEnd while this entry exists.
    CSound::Callback soundEndCallback();
    void startSilence();
};

} // namespace corecode::sound
