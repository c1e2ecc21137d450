#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/CObject.h"
#include "engine/sound/CAmbience.h"
#include "engine/sound/CMusic.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace corecode::sound {

// Plays the music and the ambient effects of each location from the table
// "external/conf/" + file name. A per-frame callback picks tracks and effects at random while the
// player stays in a scene; gotoScene() decides at every scene change what carries on, what takes
// the new scene's volume and pan, and what fades out. Every sound is played in the group
// "music_and_ambience", which scene changes do not drop.
class CMusicAndAmbience : public CObject {
    CORECODE_REFLECT
public:
    using MusicList = std::vector<std::shared_ptr<CMusic>>;
    using AmbienceList = std::vector<std::shared_ptr<CAmbience>>;

    static constexpr const char* CONF_FOLDER = "external/conf/";
    static constexpr const char* CALLBACK_NAME = "music and ambience";
    // Frames between two ambience passes, plus one.
    static constexpr int AMBIENCE_PASS_FRAMES = 60;

    CMusicAndAmbience() = default;

    // The entry of that name in the list (the last one when there are several), or null.
    virtual std::shared_ptr<CMusic> findMatchingSoundByName(const std::string& name, const MusicList* list) const;
    virtual std::shared_ptr<CAmbience> findMatchingSoundByName(const std::string& name, const AmbienceList* list) const;
    virtual void hijackSceneSounds(const std::shared_ptr<CMusic>& running, const std::shared_ptr<CMusic>& next);
    virtual void CheckForMusicContinuing();
    virtual void chooseRandomMusic(const MusicList& list);
    virtual void chooseNewMusic();
    virtual void CheckForAmbientsContinuing();
    virtual void fadeout(const AmbienceList* list);
    virtual void fadeOutPreviousAmbient();
    virtual void fadeOutCurrentAmbient();
    virtual bool isAmbientPlayingInPreviousScene(const CAmbience& entry) const;
    virtual void chooseRandomAmbient();
    virtual void updateMusic();
    virtual void updateAmbient();
    // Per frame, from the main timer.
    virtual void update();
    // The scene key for a scene class name: the name itself, or its family "<head>%_scene" when
    // only the family has music.
    virtual std::string checkForWildCard(const std::string& sceneName) const;
    // The scene manager calls this with the new scene's class name at every scene change.
    virtual void gotoScene(const std::string& sceneName);
    virtual std::shared_ptr<CMusic> buildMusic(const pugi::xml_node& element, const std::string& sceneKey);
    virtual std::shared_ptr<CAmbience> buildSFX(const pugi::xml_node& element, const std::string& sceneKey);
    virtual void LoadAudiotags(const pugi::xml_node& scene, const std::string& sceneKey);
    virtual void LoadSceneTags(const pugi::xml_node& root);
    // Reads the table and starts the per-frame callback. A missing or broken file leaves the
    // director silent, with a trace.
    virtual void loadFile(const std::string& fileName);
    void destructor() override;

    const MusicList* musicList(const std::string& key) const;
    const AmbienceList* ambienceList(const std::string& key) const;

    std::map<std::string, MusicList> m_aMusic;
    std::map<std::string, AmbienceList> m_aAmbience;
    std::string m_szPrevScene;
    std::string m_szCurrScene;
    std::shared_ptr<CTimerCallback> m_pTimerCB;
    int m_nCounter = 0;
    std::shared_ptr<CMusic> m_pCurMusic;
    bool m_bLoaded = false;
    std::string m_szXMLFileName;
    int m_nSizeOfAmbience = 0;
    int m_nSizeOfMusic = 0;
};

} // namespace corecode::sound
