#pragma once
#include "engine/sound/CSound.h"

#include <map>
#include <memory>
#include <string>

namespace corecode::sound {

// The registry of every loaded sound, by id. All static, never instantiated.
// Sounds belong to groups; removeGroup() fades a whole group out (the scene manager drops
// "current_scene" at each scene change). The registry is kept small: loading a sound when
// m_nChannelAmt or more are registered first evicts idle sounds, least recently played first.
class CSoundManager {
public:
    CSoundManager() = delete;

    // An empty registry, both master volumes 1, eviction from 8 sounds on.
    static void init();

    // Loads the sound unless its id is registered, plays it with `loops` extra repetitions (-1:
    // until stopped) at master volume x `volume` and `pan`, and returns it (never null; a file
    // that does not load gives a silent, idle sound). Path and group count only for a new id.
    static std::shared_ptr<CSound> playSound(const std::string& id, int loops = 0, double volume = 1.0,
                                             double pan = 0.0, const std::string& path = "",
                                             const std::string& group = CSound::DEFAULT_GROUP);
    // The registered sound, or a new one registered after making room. Does not play.
    static std::shared_ptr<CSound> loadSound(const std::string& id, const std::string& path, const std::string& group);
    static std::shared_ptr<CSound> getSound(const std::string& id);
    static void stopSound(const std::string& id);
    // Stops, disposes of and unregisters the sound; unknown ids are ignored.
    static void removeSound(const std::string& id);
    // Unregisters the group's sounds at once and fades them out; each is disposed of when its
    // fade ends. Their playback-complete callbacks are dropped: their owners are going away.
    static void removeGroup(const std::string& group);
    static void cleanChannels();
    // Evicts the idle sound played longest ago (never-played idle ones first), if any.
    static void cleanSingleChannel();
    static void setMusicVolume(double volume = 0.5);
    static void setSFXVolume(double volume = 0.5);
    // Every registered sound of that type plays at the new master volume x its own volume.
    static void setAllInstanceVolumes(SoundType type, double volume);
    static void onFadeCompleteCB(const std::shared_ptr<CSound>& sound);
    static void print();

    static double masterVolume(SoundType type);

    // Ordered by id, which decides ties of eviction.
    static inline std::map<std::string, std::shared_ptr<CSound>> m_llSounds;
    static inline int m_nChannelAmt = 8;
    static inline double m_nMusicVolume = 1;
    static inline double m_nSFXVolume = 1;
};

} // namespace corecode::sound
