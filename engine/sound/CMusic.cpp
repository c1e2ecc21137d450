/*
 * Drives one music entry: Play loads the named sound from the shared registry, or starts a timed
 * pause for silence, and onSoundEnd releases the sound, drops it from the registry and disposes
 * the pause. It is reached from a fade, a stopped silence, the pause's end or the sound's
 * completion callback. Those callbacks hold the entry weakly, so an entry already gone is never
 * called.
 */
#include "engine/sound/CMusic.h"

#include "engine/corecode/CPause.h"
#include "engine/sound/CSoundManager.h"
#include "platform/flash/utils/Trace.h"

namespace corecode::sound {

CORECODE_METHODS(CMusic, CObject, {"stop", method(&CMusic::stop)}, {"fadeout", method(&CMusic::fadeout)},
                 {"Play", method(&CMusic::Play)})

void CMusic::stop() {
    if (isSilence()) {
        // A silence has no sound to stop; ending it goes through onSoundEnd, and without a pause
        // nothing is running.
        if (m_pPause) onSoundEnd(nullptr);
        return;
    }
    if (m_pSound) m_pSound->stop();
}

void CMusic::fadeout() {
    if (!m_pSound || isSilence()) return;
    m_pSound->fade(soundEndCallback());
}

bool CMusic::HasFinished() const {
    // A silence is finished once onSoundEnd has cleared its pause.
    if (isSilence()) return m_pPause == nullptr;
    return !m_pSound || !m_pSound->isPlaying();
}

void CMusic::onSoundEnd(const std::shared_ptr<CSound>&) {
    // Holds a strong reference for the rest of the call, so the entry outlives anything released
    // below.
    const auto keep = self<CMusic>();
    if (m_pSound) {
        const auto held = std::move(m_pSound);
        m_pSound = nullptr;
        // Only our own sound: another entry may have registered a new one under the name.
        if (CSoundManager::getSound(m_szName) == held) CSoundManager::removeSound(m_szName);
    }
    m_pHijackScene.reset();
    if (m_pPause) {
        // Emptied before destructor() runs, so any call back into this entry during disposal finds
        // no pause.
        const auto pause = std::move(m_pPause);
        m_pPause = nullptr;
        pause->destructor();
    }
}

CSound::Callback CMusic::soundEndCallback() {
    return [weak = std::weak_ptr<CMusic>(self<CMusic>())](const std::shared_ptr<CSound>& s) {
        if (const auto m = weak.lock()) m->onSoundEnd(s);
    };
}

void CMusic::loadForPlay() {
    m_pSound = CSoundManager::loadSound(m_szName, m_szDir + m_szName, GROUP);
    // Rebound on every load, so this entry's onSoundEnd runs when the sound completes.
    m_pSound->setPlaybackCompleteCB(soundEndCallback());
}

void CMusic::startSilence() {
    flash::utils::trace("TRYING TO LOAD SILENCE");
    // Disposes a pause left from an earlier Play before the new one replaces it.
    if (m_pPause) m_pPause->destructor();
    m_pPause = corecode::CPause::create(m_nLength, [weak = std::weak_ptr<CMusic>(self<CMusic>())] {
        if (const auto m = weak.lock()) m->onSoundEnd(nullptr);
    });
}

void CMusic::Play() {
    if (isSilence()) {
        startSilence();
        return;
    }
    loadForPlay();
    // Plays with 0 where CAmbience passes its m_nRepeat.
    m_pSound->play(0);
    m_pSound->setSoundTransform(m_nVolume, m_nPanning);
}

} // namespace corecode::sound
