#include "engine/app/CContainerClass.h"
#include "engine/sound/CMusicAndAmbience.h"
#include "engine/sound/CSoundManager.h"
#include "engine/sound/StoredVolumes.h"
#include "tests/engine/sound/SoundTestEnv.h"

#include <cmath>
#include <map>
#include <optional>

namespace {

using corecode::sound::CSoundManager;
using corecode::sound::StoredVolumes;
using Names = std::vector<std::string>;
using Step = CRoot::Step;

class SoundStartUpTest : public SoundEngineTest {
protected:
    void SetUp() override {
        SoundEngineTest::SetUp();
        // Left over from an earlier run: start-up sets them afresh.
        CSoundManager::m_nMusicVolume = CSoundManager::m_nSFXVolume = 0.9;
    }
    void storeVolumes(std::map<std::string, double> stored) {
        StoredVolumes::setReader([stored](const std::string& key) -> std::optional<double> {
            const auto it = stored.find(key);
            return it == stored.end() ? std::nullopt : std::optional<double>(it->second);
        });
    }
};

TEST_F(SoundStartUpTest, StoredVolumesAreAppliedAndAbsentOrBrokenOnesReadAsAHalf) {
    struct Case {
        std::map<std::string, double> stored;
        double music, sfx;
    };
    const Case cases[] = {
        {{}, 0.5, 0.5},
        {{{"musicVol", 0.2}}, 0.2, 0.5},
        {{{"musicVol", 1.0}, {"sfxVol", 0.0}}, 1.0, 0.0},
        {{{"musicVol", NAN}, {"sfxVol", INFINITY}}, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        corecode::CMainTimer::reset();
        CG::reset();
        storeVolumes(c.stored);
        CContainerClass::main();
        EXPECT_DOUBLE_EQ(CSoundManager::m_nMusicVolume, c.music);
        EXPECT_DOUBLE_EQ(CSoundManager::m_nSFXVolume, c.sfx);
    }
}

TEST_F(SoundStartUpTest, TheDirectorLoadsItsTableAndItsCallbackRunsAfterTheEarlierManagers) {
    writeData("external/conf/musicAndAmbience.xml",
              R"(<musicAndAmbience><scene name="Splash_scene"><music name="title.ogg"/></scene></musicAndAmbience>)");
    audio("Music/title.ogg", 1);
    const auto add = [](Step step, const char* name) {
        CRoot::setStep(step, [name](CRoot&) { corecode::CMainTimer::addCallback(name, [] {}); });
    };
    add(Step::SceneManager, "LocManagerUpdate");
    add(Step::CaptionBar, "BBT_update");
    add(Step::Hints, "hints");
    CContainerClass::main();
    ASSERT_NE(CG::musicAndAmbience, nullptr);
    EXPECT_TRUE(CG::musicAndAmbience->m_bLoaded);
    EXPECT_EQ(corecode::CMainTimer::callbackNames(), (Names{"saveGame", "saveGame", "LocManagerUpdate", "UpdateList",
                                                            "Cmouse", "BBT_update", "music and ambience", "hints"}));
    CG::musicAndAmbience->gotoScene("CSplash_scene");
    frame();
    EXPECT_EQ(voices(), 1u);
    EXPECT_DOUBLE_EQ(CSoundManager::getSound("title.ogg")->m_SoundChannel->soundTransform().volume, 0.5);
}

TEST_F(SoundStartUpTest, WithoutItsTableTheDirectorStaysSilent) {
    CContainerClass::main();
    ASSERT_NE(CG::musicAndAmbience, nullptr);
    EXPECT_FALSE(CG::musicAndAmbience->m_bLoaded);
    EXPECT_TRUE(traced("could not read external/conf/musicAndAmbience.xml"));
    const auto names = corecode::CMainTimer::callbackNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "music and ambience"), 0);
}

} // namespace
