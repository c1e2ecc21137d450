/*
 * Plays an ambient entry like a music entry but with its own repeat count, resets its countdown
 * whenever it starts or ends, and can inherit another entry's running sound.
 */
#include "engine/sound/CAmbience.h"

#include "engine/sound/CSound.h"

namespace corecode::sound {

CORECODE_METHODS(CAmbience, CMusic)

CAmbience::CAmbience() {
    // Every ambience entry starts with chance 1 and looks for its files under the ambience folder
    // instead of Music/.
    m_nChance = 1;
    m_szDir = "SFX/ambience/";
}

void CAmbience::onSoundEnd(const std::shared_ptr<CSound>& sound) {
    CMusic::onSoundEnd(sound);
    m_nCountDownValue = m_nCountDown;
}

void CAmbience::Play() {
    if (isSilence()) {
        startSilence();
    } else {
        loadForPlay();
        m_pSound->setSoundTransform(m_nVolume, m_nPanning);
        m_pSound->play(m_nRepeat);
    }
    // Reset for silence and sound alike, so the full countdown of 5 by default starts from this
    // play.
    m_nCountDownValue = m_nCountDown;
}

void CAmbience::takeOver(CAmbience& previous) {
    m_pSound = std::move(previous.m_pSound);
    // Previous keeps neither the sound nor its hijacking entry, so its later stop or onSoundEnd no
    // longer reaches the shared sound.
    previous.m_pSound = nullptr;
    previous.m_pHijackScene.reset();
    if (!m_pSound) return;
    // Rebinding the completion makes the loop's end reach this entry instead of previous.
    m_pSound->setPlaybackCompleteCB(soundEndCallback());
    m_pSound->setSoundTransform(m_nVolume, m_nPanning);
    m_nCountDownValue = m_nCountDown;
}

} // namespace corecode::sound
