/*
 * Tests of the test harness itself, run on the demo data. Each test boots a GameHarness first,
 * since the hotspots and hooks it sets up rely on the engine globals that boot creates. Input goes
 * in through the harness's click and dropItem, which find their target by a layer/child path. The
 * later tests end one harness and start another in the same process, checking that no clip,
 * listener, delay, callback, timer, sound, tween, image or mouse hook of the first game survives.
 */
#include "engine/CLayerManager.h"
#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/corecode/CPause.h"
#include "engine/input/CMouse.h"
#include "engine/sound/CSoundManager.h"
#include "platform/audio/Mixer.h"
#include "platform/flash/events/TimerEvent.h"
#include "platform/flash/utils/Timer.h"
#include "platform/tween/Tweener.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"
#include "swf/utils/CSwfMemoryManager.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::GameHarness;

// A hotspot made of a demo library clip, on the scene layer, that records what reaches it.
struct RecordingHotspot {
    // One entry per press: std::nullopt for a plain click, the item's name for a drop.
    std::vector<corecode::SelectedItem> presses;

    // Must follow boot(), since it uses CG::assetLoader, CG::layers and CG::mouse. If the clip is
    // missing, it records a non-fatal failure and never registers, so presses stays empty.
    RecordingHotspot(const std::string& name, double x, double y) {
        auto clip = CG::assetLoader->getMovieClip("assets:hint_cellar_door");
        EXPECT_NE(clip, nullptr);
        if (!clip) return;
        clip->set_name(name);
        clip->set_x(x);
        clip->set_y(y);
        CG::layers->addChildToLayer(clip, "scene");
        // The listener captures this, so each test keeps the hotspot in the same scope as its
        // game.
        CG::mouse->registerMDownListener(clip, [this](const corecode::SelectedItem& item) { presses.push_back(item); });
    }
};

TEST(GameHarness, AClickAndADroppedItemReachTheHotspotFoundByItsPath) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    RecordingHotspot door("door_link", 300, 200);
    // A second hotspot well away from the first; if it records anything, input reached the wrong
    // clip.
    RecordingHotspot other("window_link", 900, 200);
    game.runFrames(1);

    game.click("scene/door_link");
    game.dropItem("screwdriver", "scene/door_link");
    // The window was never pressed, and nothing stays selected after the drop.
    game.click("scene/door_link");
    // Click, drop, click gives nullopt, "screwdriver", nullopt; the last nullopt shows the drop
    // left nothing selected.
    EXPECT_EQ(door.presses, (std::vector<corecode::SelectedItem>{std::nullopt, "screwdriver", std::nullopt}));
    EXPECT_TRUE(other.presses.empty());
}

TEST(GameHarness, AClipThatDoesNotExistFailsTheTestAndNamesWhatIsThere) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    RecordingHotspot door("door_link", 300, 200);
    // The message names the deepest part of the path that was found, then the missing child. An
    // unknown first part is reported as a missing layer instead.
    EXPECT_NONFATAL_FAILURE(game.click("scene/door_link/keyhole_link"), "\"scene/door_link\" has no such child");
    EXPECT_NONFATAL_FAILURE(game.click("stage/door_link"), "there is no layer \"stage\"");
    EXPECT_TRUE(door.presses.empty());
}

TEST(GameHarness, ASecondGameStartsCleanOnTheSavesOfTheFirst) {
    std::filesystem::path storage;
    {
        GameHarness first;
        ASSERT_TRUE(first.boot());
        first.runFrames(3);
        storage = first.storageFolder();
        // Built inside the first game's scope, so its clip and listener still exist when that game
        // is torn down.
        RecordingHotspot leftOver("door_link", 300, 200);
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness second(options);
    ASSERT_TRUE(second.boot());
    second.runFrames(3);
    // No clip, layer or listener of the first game survives into the second.
    EXPECT_EQ(second.find("scene/door_link"), nullptr);
    // The start-up's own 13 layers, with none added by the first game.
    EXPECT_EQ(second.layerNames().size(), 13u);
    // The reused storage folder still holds the store the first start-up wrote.
    EXPECT_EQ(second.saveFiles().count("dummy.sol"), 1u);
    EXPECT_EQ(second.warnings(), std::vector<std::string>{});
}

// Guards against a drop leaving the mouse without the inventory's hooks, so that the next press
// selects nothing and the inventory's retain flag is never cleared again.
TEST(GameHarness, ADroppedItemPutsBackTheInventoryHooksItReplaced) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    RecordingHotspot door("door_link", 300, 200);
    game.runFrames(1);
    int retainClears = 0;
    CMouse::setInventoryHooks([] { return corecode::SelectedItem("key"); }, [&] { ++retainClears; });

    game.dropItem("screwdriver", "scene/door_link");
    EXPECT_GT(retainClears, 0); // the inventory's own clearing still runs during the drop
    const int clearsAfterDrop = retainClears;
    game.click("scene/door_link");
    // "key" comes from the selector hook that was put back after the drop; without that hook the
    // second click would record nothing selected.
    EXPECT_EQ(door.presses, (std::vector<corecode::SelectedItem>{"screwdriver", "key"}));
    EXPECT_GT(retainClears, clearsAfterDrop);
    // The hooks live on CMouse rather than on the game, so they are cleared for the tests that
    // follow.
    CMouse::setInventoryHooks(nullptr, nullptr);
}

// Guards against a second game in the same process inheriting delays, per-frame callbacks, timers,
// sounds, tweens, decoded images or libraries of the first.
TEST(GameHarness, ASecondBootInTheSameProcessStartsFromCleanState) {
    int pauseEnds = 0, callbackRuns = 0, timerTicks = 0;
    // Made outside the first game so it outlives it; any tick counted after that game ends would
    // come from a timer still running.
    std::shared_ptr<flash::utils::Timer> timer = std::make_shared<flash::utils::Timer>(100);
    {
        GameHarness first;
        ASSERT_TRUE(first.boot());
        corecode::CPause::create(60000, [&] { ++pauseEnds; });
        corecode::CMainTimer::addCallback("leftover", [&] { ++callbackRuns; });
        timer->addEventListener(flash::events::TimerEvent::TIMER, [&](flash::events::Event&) { ++timerTicks; });
        timer->start();
        corecode::sound::CSoundManager::playSound("btn_down", -1, 1.0, 0.0, "SFX/shared/btn_down.ogg", "leftover");
        auto clip = CG::assetLoader->getMovieClip("assets:hint_cellar_door");
        ASSERT_NE(clip, nullptr);
        CG::layers->addChildToLayer(clip, "scene");
        platform::tween::Tweener::tween(clip, 60, {{"x", 500.0}});
        CMouse::setInventoryHooks([] { return corecode::SelectedItem("key"); }, [] {});
        first.runFrames(2);
        ASSERT_EQ(corecode::CPause::pending().size(), 1u);
        ASSERT_EQ(platform::tween::Tweener::activeCount(), 1u);
        ASSERT_GT(platform::audio::Mixer::instance().voiceCount(), 0u);
    }
    // Counts from the first game; the second game's run must not raise them.
    const int runsOfTheFirstGame = callbackRuns, ticksOfTheFirstGame = timerTicks;

    // Constructed but not yet booted, so the checks below see only what the first game's teardown
    // left behind.
    GameHarness second;
    // Clean before the second start-up runs.
    EXPECT_TRUE(corecode::CPause::pending().empty());
    EXPECT_TRUE(corecode::CMainTimer::callbackNames().empty());
    EXPECT_TRUE(corecode::sound::CSoundManager::m_llSounds.empty());
    EXPECT_EQ(platform::audio::Mixer::instance().voiceCount(), 0u);
    EXPECT_EQ(platform::tween::Tweener::activeCount(), 0u);
    EXPECT_TRUE(swfnew::utils::CSwfMemoryManager::loadedImages().empty());
    EXPECT_EQ(swfnew::utils::CSwfMemoryManager::imageMemoryUsed(), 0u);
    EXPECT_EQ(CG::assetLoader, nullptr);
    EXPECT_EQ(CG::root, nullptr);
    EXPECT_FALSE(CMouse::inventoryHooks().selectedItem);

    ASSERT_TRUE(second.boot());
    // 1000 is ten times the timer's 100, enough time for a listener that survived to tick.
    second.runFor(1000);
    EXPECT_EQ(pauseEnds, 0);
    EXPECT_EQ(callbackRuns, runsOfTheFirstGame);
    EXPECT_EQ(timerTicks, ticksOfTheFirstGame);
    const auto names = corecode::CMainTimer::callbackNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "leftover"), 0);
    // Only the two libraries of a single start-up, none carried over from the first game.
    EXPECT_EQ(second.librariesLoaded(), (std::vector<std::string>{"assets", "effect_assets_flash"}));
    EXPECT_EQ(corecode::sound::CSoundManager::getSound("btn_down"), nullptr);
    EXPECT_EQ(second.warnings(), std::vector<std::string>{});
}

} // namespace
