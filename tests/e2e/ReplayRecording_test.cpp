// The input recorder on the real game: a session of clicks through the two demo scenes is
// recorded, stored, read back by another start of the game and replayed to the same state.
#include "DemoLocation.h"

#include "engine/devtools/CReplay.h"
#include "engine/input/CMouse.h"
#include "framework/CProgress.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/events/MouseEvent.h"
#include "platform/flash/net/SharedObject.h"
#include "platform/flash/net/SolWriter.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using testsupport::GameHarness;

// The demo room with the chest wired: each press turns it to its next state and counts.
class ReplayRoom : public demoscene::CDemoRoom_scene {
public:
    void init() override {
        CDemoRoom_scene::init();
        chestLink = corecode::create<CLink>(CFunctionsb::getChildAsMovieClip(m_pSceneClip.get(), "FS_demoChest"), [] {
            CProgress::SETFRAME("FS_demoChest", CProgress::GETFRAME("FS_demoChest") % 4 + 1);
            CProgress::INCVAL("chestPresses");
        });
    }
    void destructor() override {
        CFunctions::destroyMembers(chestLink);
        CDemoRoom_scene::destructor();
    }
    std::shared_ptr<CLink> chestLink;
};

// The close-up: a press anywhere goes back to the room.
class ReplayCloseup : public demoscene::CDemoCloseup_scene {
public:
    void init() override {
        CDemoCloseup_scene::init();
        backLink = corecode::create<CLink>(m_pSceneClip, [] {
            CProgress::SETBOOL("closeupSeen", true);
            CG::scenes->GotoScene("CDemoRoom_scene");
        });
    }
    void destructor() override {
        CFunctions::destroyMembers(backLink);
        CDemoCloseup_scene::destructor();
    }
    std::shared_ptr<CLink> backLink;
};

void registerReplayScenes() {
    demoscene::CDemoRoom_scene::drops.clear();
    CClassDefs::addClassList([] {
        CSceneManager::registerSceneClass<ReplayRoom>("CDemoRoom_scene");
        CSceneManager::registerSceneClass<ReplayCloseup>("CDemoCloseup_scene");
    });
}

struct Outcome {
    std::optional<std::string> progress;
    std::string scene;
    std::vector<std::string> inventory;
};

Outcome outcome(const GameHarness& game) {
    return {CG::progress->getProgressSaveString(), CG::scenes->m_szCurrentScene, game.inventoryItems()};
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A game on fresh saves that holds only the recorder's store, in the demo room.
struct ReplayGame {
    explicit ReplayGame(const std::string& name, const std::string& store) : game(options(name, store)) {
        registerReplayScenes();
        booted = game.boot() && game.gotoScene("CDemoRoom_scene");
    }
    static GameHarness::Options options(const std::string& name, const std::string& store) {
        GameHarness::Options o;
        o.storageFolder = GameHarness::scratchFolder(name);
        std::ofstream(o.storageFolder / "needaname.sol", std::ios::binary) << store;
        return o;
    }
    GameHarness game;
    bool booted = false;
};

// Records clicks through both scenes: the chest twice, the hammer picked up, the close-up and
// back, the chest again, the hammer chosen in the bar and used on the lock.
// Returns the recorder's store file, with the state the session ended in.
struct Recording {
    std::string store;
    std::string text;
    Outcome outcome;
};
Recording recordSession() {
    Recording r;
    GameHarness game;
    registerReplayScenes();
    EXPECT_TRUE(game.boot());
    EXPECT_TRUE(game.gotoScene("CDemoRoom_scene"));
    CG::replay->record();
    game.runFrames(3);
    game.click("scene/FS_demoChest");
    game.runFrames(2);
    game.click("scene/FS_demoChest");
    game.click("scene/demo_hammer");
    game.runFrames(2);
    game.click("scene/closeup_link");
    game.settleSceneChange();
    EXPECT_EQ(game.currentScene(), "CDemoCloseup_scene");
    game.runFrames(4);
    game.clickAt(700, 300);
    game.settleSceneChange();
    EXPECT_EQ(game.currentScene(), "CDemoRoom_scene");
    game.click("scene/FS_demoChest");
    game.clickInventorySlot(0);
    game.click("scene/lock_link");
    game.runFrames(3);
    CG::replay->stop();
    r.outcome = outcome(game);
    EXPECT_EQ(r.outcome.inventory, std::vector<std::string>{"hammer"});
    EXPECT_EQ(demoscene::CDemoRoom_scene::drops, std::vector<std::string>{"hammer"});
    r.text = CG::replay->m_szTouches.value_or("");
    EXPECT_EQ(game.progressNumber("chestPresses"), 3);
    EXPECT_EQ(game.progressFrame("FS_demoChest"), 4);
    EXPECT_TRUE(game.progressFlag("closeupSeen"));
    flash::net::SolWriter::instance().waitUntilIdle();
    r.store = readFile(game.storageFolder() / "needaname.sol");
    return r;
}

TEST(ReplayRecording, ASessionRecordedStoredAndReplayedEndsInTheSameState) {
    const Recording rec = recordSession();
    ASSERT_FALSE(::testing::Test::HasFailure());
    const std::string& store = rec.store;
    const Outcome& recorded = rec.outcome;
    ASSERT_NE(store.find("touches"), std::string::npos);

    ReplayGame again("replay-again", store);
    ASSERT_TRUE(again.booted);
    // The same moment as the recording started: the room just entered, nothing pressed yet.
    EXPECT_EQ(again.game.progressNumber("chestPresses"), 0);
    CG::replay->playback(std::nullopt);
    for (int i = 0; i < 2000 && CG::replay->m_bPlaying; ++i) again.game.runFrames(1);
    EXPECT_FALSE(CG::replay->m_bPlaying);
    again.game.runFrames(3);
    again.game.settleSceneChange();
    const Outcome replayed = outcome(again.game);
    EXPECT_EQ(replayed.progress, recorded.progress);
    EXPECT_EQ(replayed.scene, recorded.scene);
    EXPECT_EQ(replayed.inventory, recorded.inventory);
    EXPECT_EQ(demoscene::CDemoRoom_scene::drops, std::vector<std::string>{"hammer"});
    EXPECT_EQ(again.game.progressNumber("chestPresses"), 3);
    EXPECT_EQ(again.game.warnings(), std::vector<std::string>{});
}

TEST(ReplayRecording, TheRecordingCutAtEveryCharacterIsRefusedOrPlaysWhole) {
    const Recording rec = recordSession();
    ASSERT_FALSE(::testing::Test::HasFailure());
    ASSERT_GT(rec.text.size(), 40u);
    ReplayGame game("replay-cut", "");
    ASSERT_TRUE(game.booted);
    int presses = 0;
    CG::mouse->m_pMouseClip->addEventListener(flash::events::MouseEvent::MOUSE_DOWN,
                                              [&presses](flash::events::Event&) { ++presses; });
    for (std::size_t cut = 0; cut <= rec.text.size(); ++cut) {
        const std::string text = rec.text.substr(0, cut);
        SCOPED_TRACE(text);
        const std::size_t tracesBefore = game.game.traces().size();
        presses = 0;
        CG::replay->m_pSO->setProperty(CReplay::FIELD, text);
        CG::replay->playback(std::nullopt);
        for (int i = 0; i < 2000 && CG::replay->m_bPlaying; ++i) game.game.runFrames(1);
        ASSERT_FALSE(CG::replay->m_bPlaying);
        const bool refused = std::any_of(game.game.traces().begin() + long(tracesBefore), game.game.traces().end(),
                                         [](const std::string& l) { return l.find("playback refused") != l.npos; });
        EXPECT_EQ(presses, refused ? 0 : long(std::count(text.begin(), text.end(), 'd')));
    }
}

} // namespace
