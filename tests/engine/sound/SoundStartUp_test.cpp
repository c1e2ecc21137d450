/*
 * Runs the game's start-up, CContainerClass::main, inside the sound test environment and checks
 * what it leaves behind. It covers the music and effect volumes read either from an installed
 * reader or from the persistent save record. It also covers the music and ambience director's
 * table and its callback's place among the main timer's callbacks, and the director staying silent
 * when that table is missing. Each looped case resets the main timer and CG before calling main
 * again, so every case starts from a fresh engine.
 */
#include "engine/app/CContainerClass.h"
#include "engine/sound/CMusicAndAmbience.h"
#include "engine/sound/CSoundManager.h"
#include "engine/sound/StoredVolumes.h"
#include "platform/flash/net/SharedObject.h"
#include "platform/flash/net/SharedObjectSerializer.h"
#include "platform/flash/system/ApplicationStorage.h"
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
        // The save stores of the start-up stay in the test's folder.
        flash::system::ApplicationStorage::setDirectory(dir + "/");
    }
    void TearDown() override {
        flash::system::ApplicationStorage::setDirectory("");
        SoundEngineTest::TearDown();
    }
    // The persistent save file holding the record "persistent", or no file for none.
    static void storePersistentRecord(const std::optional<std::string>& record) {
        const std::string path = flash::net::SharedObject::filePath("quillane_persistent_save", "");
        // Removing the file first means a nullopt case really leaves no file, rather than the
        // previous case's record.
        std::filesystem::remove(path);
        if (!record) return;
        flash::net::SharedObjectData data;
        data.set("persistent", *record);
        std::ofstream(path, std::ios::binary) << flash::net::SharedObjectSerializer::serialize(data);
    }
    // Installs a reader that answers only the keys in stored and nullopt for any other key; the
    // map is captured by value, so it outlives this call.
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
    // An empty map gives 0.5 for both volumes, and a NaN or infinite stored value is treated like
    // an absent one, so it also gives 0.5.
    const Case cases[] = {
        {{}, 0.5, 0.5},
        {{{"musicVol", 0.2}}, 0.2, 0.5},
        {{{"musicVol", 1.0}, {"sfxVol", 0.0}}, 1.0, 0.0},
        {{{"musicVol", NAN}, {"sfxVol", INFINITY}}, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        // Without these resets, the timer callbacks and CG objects of the previous case would
        // carry into this run of main.
        corecode::CMainTimer::reset();
        CG::reset();
        storeVolumes(c.stored);
        CContainerClass::main();
        EXPECT_DOUBLE_EQ(CSoundManager::m_nMusicVolume, c.music);
        EXPECT_DOUBLE_EQ(CSoundManager::m_nSFXVolume, c.sfx);
    }
}

// Guards against the saved volumes being ignored while no progress store has installed its reader.
TEST_F(SoundStartUpTest, WithoutAnInstalledReaderTheVolumesComeFromThePersistentSaveRecord) {
    struct Case {
        std::optional<std::string> record;
        double music, sfx;
    };
    // Records are colon-separated triples of key, kind letter and value, and only kind n with a
    // numeric value sets a volume. For example, "FULLSCREEN:b:0:sfxVol:n:0.25:musicVol:n:0.75"
    // gives music 0.75 and effects 0.25.
    const Case cases[] = {
        {std::nullopt, 0.5, 0.5},
        {"musicVol:n:0.2", 0.2, 0.5},
        {"FULLSCREEN:b:0:sfxVol:n:0.25:musicVol:n:0.75", 0.75, 0.25},
        {"musicVol:n:0.2:musicVol:n:0.4", 0.4, 0.5},  // the later value of the same kind wins
        {"musicVol:b:1:musicVol:n:0.4", 0.5, 0.5},    // a kind clash keeps the first entry, a flag
        {"musicVol:x:0.3:musicVol:n:0.6", 0.6, 0.5},  // an unknown kind is skipped
        {"musicVol:n:abc:sfxVol:n", 0.5, 0.5},        // not a number, no value: the default
        {"musicvol:n:0.1:xmusicVol:n:0.1", 0.5, 0.5}, // keys are exact
    };
    for (const auto& c : cases) {
        corecode::CMainTimer::reset();
        CG::reset();
        storePersistentRecord(c.record);
        CContainerClass::main();
        // The record is printed with a failure so the failing case can be told apart; a missing
        // file shows as "(no file)".
        EXPECT_DOUBLE_EQ(CSoundManager::m_nMusicVolume, c.music) << c.record.value_or("(no file)");
        EXPECT_DOUBLE_EQ(CSoundManager::m_nSFXVolume, c.sfx) << c.record.value_or("(no file)");
    }
}

TEST_F(SoundStartUpTest, TheDirectorLoadsItsTableAndItsCallbackRunsAfterTheEarlierManagers) {
    writeData("external/conf/musicAndAmbience.xml",
              R"(<musicAndAmbience><scene name="Splash_scene"><music name="title.ogg"/></scene></musicAndAmbience>)");
    audio("Music/title.ogg", 1);
    // Makes the given root step register a no-op callback under name, marking where those managers
    // come in the timer's callback order.
    const auto add = [](Step step, const char* name) {
        CRoot::setStep(step, [name](CRoot&) { corecode::CMainTimer::addCallback(name, [] {}); });
    };
    add(Step::SceneManager, "LocManagerUpdate");
    add(Step::CaptionBar, "BBT_update");
    add(Step::Hints, "hints");
    CContainerClass::main();
    ASSERT_NE(CG::musicAndAmbience, nullptr);
    EXPECT_TRUE(CG::musicAndAmbience->m_bLoaded);
    // The director's "music and ambience" callback must come after BBT_update and before hints.
    EXPECT_EQ(corecode::CMainTimer::callbackNames(),
              (Names{"saveGame", "saveGame", "LocManagerUpdate", "UpdateList", "Cmouse", "replay", "BBT_update",
                     "music and ambience", "hints"}));
    // Going to "CSplash_scene" plays the music that the table lists for "Splash_scene", so after
    // one frame there is exactly one voice.
    CG::musicAndAmbience->gotoScene("CSplash_scene");
    frame();
    EXPECT_EQ(voices(), 1u);
    EXPECT_DOUBLE_EQ(CSoundManager::getSound("title.ogg")->m_SoundChannel->soundTransform().volume, 0.5);
}

TEST_F(SoundStartUpTest, WithoutItsTableTheDirectorStaysSilent) {
    // No table was written for this test, so the load fails with a trace and the director
    // registers no callback.
    CContainerClass::main();
    ASSERT_NE(CG::musicAndAmbience, nullptr);
    EXPECT_FALSE(CG::musicAndAmbience->m_bLoaded);
    EXPECT_TRUE(traced("could not read external/conf/musicAndAmbience.xml"));
    const auto names = corecode::CMainTimer::callbackNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "music and ambience"), 0);
}

} // namespace
