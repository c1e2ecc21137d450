/*
 * Keeps loaded sounds by id in m_llSounds, reusing an existing entry for a known id. Before a new
 * sound is loaded, the least recently played sounds that are not playing are evicted to stay near
 * m_nChannelAmt. It holds one master volume per sound type and pushes changes to every sound of
 * that type. removeGroup() drops a group's sounds at once and fades out those that have played
 * before freeing them.
 */
#include "engine/sound/CSoundManager.h"

#include "platform/flash/utils/Trace.h"

#include <string>
#include <vector>

namespace corecode::sound {

void CSoundManager::init() {
    m_llSounds.clear();
    m_nMusicVolume = 1;
    m_nSFXVolume = 1;
    m_nChannelAmt = 8;
}

std::shared_ptr<CSound> CSoundManager::playSound(const std::string& id, int loops, double volume, double pan,
                                                 const std::string& path, const std::string& group) {
    // A known id returns its existing sound; the path and group given here are then ignored.
    auto sound = loadSound(id, path, group);
    sound->play(loops);
    // Set after play() so the transform also reaches the channel just started.
    sound->setSoundTransform(volume, pan);
    return sound;
}

std::shared_ptr<CSound> CSoundManager::loadSound(const std::string& id, const std::string& path,
                                                 const std::string& group) {
    if (auto found = getSound(id)) return found;
    const auto n = static_cast<int>(m_llSounds.size());
    if (n >= m_nChannelAmt)
        for (int i = 0; i < n - m_nChannelAmt + 1; ++i) cleanSingleChannel();
    print();
    auto sound = corecode::create<CSound>(id, path, group);
    m_llSounds[id] = sound;
    return sound;
}

std::shared_ptr<CSound> CSoundManager::getSound(const std::string& id) {
    const auto it = m_llSounds.find(id);
    return it == m_llSounds.end() ? nullptr : it->second;
}

void CSoundManager::stopSound(const std::string& id) {
    if (const auto sound = getSound(id)) sound->stop();
}

void CSoundManager::removeSound(const std::string& id) {
    const auto it = m_llSounds.find(id);
    if (it == m_llSounds.end()) return;
    const auto sound = it->second;
    // Erased before stopping, so nothing the stop triggers can find the id again.
    m_llSounds.erase(it);
    sound->stop();
    sound->destructor();
}

void CSoundManager::removeGroup(const std::string& group) {
    std::vector<std::shared_ptr<CSound>> removed;
    // Matches are collected first so the map is not changed while the loop walks it.
    for (auto it = m_llSounds.begin(); it != m_llSounds.end();) {
        if (it->second->m_szGroup == group) {
            removed.push_back(it->second);
            it = m_llSounds.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& sound : removed) {
        // Cleared so a sound being removed cannot run its completion callback.
        sound->setPlaybackCompleteCB(nullptr);
        // A sound that never played has nothing to fade; it goes now.
        if (!sound->m_SoundChannel)
            sound->destructor();
        else
            sound->fade(&CSoundManager::onFadeCompleteCB);
    }
}

void CSoundManager::cleanChannels() { cleanSingleChannel(); }

void CSoundManager::cleanSingleChannel() {
    std::shared_ptr<CSound> oldest;
    for (const auto& [id, sound] : m_llSounds) {
        if (sound->isPlaying()) continue;
        // Strict comparison: on equal times the first id in map order is kept.
        if (!oldest || oldest->m_nTimeLastPlayed > sound->m_nTimeLastPlayed) oldest = sound;
    }
    if (oldest) removeSound(oldest->m_szID);
}

void CSoundManager::setMusicVolume(double volume) {
    m_nMusicVolume = volume;
    setAllInstanceVolumes(SoundType::MUSIC, volume);
}

void CSoundManager::setSFXVolume(double volume) {
    m_nSFXVolume = volume;
    setAllInstanceVolumes(SoundType::SFX, volume);
}

void CSoundManager::setAllInstanceVolumes(SoundType type, double volume) {
    for (const auto& [id, sound] : m_llSounds)
        if (sound->getSoundType() == type) sound->applyMasterVolume(volume);
}

void CSoundManager::onFadeCompleteCB(const std::shared_ptr<CSound>& sound) {
    // Ends a faded sound once the tween that held it has finished.
    if (sound) sound->destructor();
}

void CSoundManager::print() {
    const std::string rule(42, '-');
    flash::utils::trace(rule);
    for (const auto& [id, sound] : m_llSounds) sound->print();
    flash::utils::trace(rule);
    flash::utils::trace("");
}

// Every sound that is not music uses the effects volume.
double CSoundManager::masterVolume(SoundType type) { return type == SoundType::MUSIC ? m_nMusicVolume : m_nSFXVolume; }

} // namespace corecode::sound
