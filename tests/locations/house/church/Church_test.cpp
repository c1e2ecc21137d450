// The church and the end of the game, played on the demo data: the entrance, the nave with its
// dust and lights, the book on the lectern, the door lock, and the ending video to the title.
#include "ChurchSteps.h"

#include "framework/CBacklink.h"
#include "framework/CProgress.h"
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Location.h"
#include "platform/app/Application.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/flash/display/BitmapData.h"

#include <gtest/gtest.h>

#include <iostream>

using testsupport::GameHarness;
using namespace house;
using namespace church;

namespace {

// Gives the scene the back link leads to, or nothing when there is no gui or no back link.
std::optional<std::string> backTarget() {
    return CG::gui && CG::gui->m_pBacklink ? CG::gui->m_pBacklink->m_szSceneName : std::nullopt;
}

// Gives the current scene as a kit::Location, or null when there is no scene manager or the scene
// is of another type.
const kit::Location* currentLocation() {
    return CG::scenes ? dynamic_cast<const kit::Location*>(CG::scenes->m_CurrentScene.get()) : nullptr;
}

// The windows' glass in the demo art.
constexpr uint32_t kGlass = 0x9DB4D8;

// Sums the red, green and blue bytes, 0 to 765, ignoring the top byte, so pixels can be compared
// by overall lightness.
int brightness(uint32_t argb) { return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF); }

} // namespace

TEST(Church, FromTheEntranceToTheTitleAfterTheCredits) {
    platform::backend::FakeVideoPlayer video;
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Options the end of the game must keep, and progress it must clear.
    CProgress::SETVAL("sfxVol", 0.3, true);
    CProgress::SETBOOL("FULLSCREEN", false, true);
    game.seedFrame(key::cellarDoor, 2);
    game.giveItem(item::flashlight);

    ASSERT_TRUE(game.gotoScene(scene::ChurchEnt));
    EXPECT_EQ(backTarget(), std::optional<std::string>(scene::TunnelExit));
    enterNave(game);
    EXPECT_EQ(backTarget(), std::optional<std::string>(scene::ChurchEnt));
    takeTheChurchKey(game);
    unlockTheChurchDoor(game);
    watchTheEnding(game, video);

    // After the credits, flags, stored frames, the inventory, hint 93 and the saved current scene
    // all return to their starting state.
    EXPECT_FALSE(game.progressFlag("church_first"));
    EXPECT_FALSE(game.progressFlag("churchKey_collected"));
    EXPECT_EQ(game.progressFrame(key::churchLock), 1);
    EXPECT_EQ(game.progressFrame(key::cellarDoor), 1);
    EXPECT_EQ(game.inventoryItems(), std::vector<std::string>{});
    EXPECT_FALSE(game.hintRetired(93));
    EXPECT_EQ(game.progressString("currScene"), std::nullopt);
    // The default of −1 would show up if the stored value had been lost.
    EXPECT_DOUBLE_EQ(game.progressNumber("sfxVol", -1, true), 0.3);
    EXPECT_FALSE(game.progressFlag("FULLSCREEN", true));
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

TEST(Church, TheNaveHasItsDustAndTwoWindowLightsAndAFirstCaptionOnce) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Church));
    const kit::Location* nave = currentLocation();
    ASSERT_NE(nave, nullptr);
    const auto& dust = nave->sceneEffects().dust();
    // There is exactly one dust effect, tuned as below; the two window lights are checked in scene
    // order.
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_EQ(dust[0]->__spawn_chance, 10);
    EXPECT_EQ(dust[0]->__MaxDustMotes, 13);
    EXPECT_EQ(dust[0]->__TurbulenceScale, 2);
    EXPECT_DOUBLE_EQ(dust[0]->__alpha, 0.4);
    struct Glow {
        double x, y, width, height;
    };
    const Glow expected[] = {{40.25, -13.9, 216.45, 420.8}, {381.35, -60.85, 259.55, 418.9}};
    const auto& lights = nave->sceneEffects().lights();
    ASSERT_EQ(lights.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(lights[i]->x(), expected[i].x);
        EXPECT_DOUBLE_EQ(lights[i]->y(), expected[i].y);
        EXPECT_NEAR(lights[i]->width(), expected[i].width, 1e-6);
        EXPECT_NEAR(lights[i]->height(), expected[i].height, 1e-6);
        EXPECT_EQ(lights[i]->__speed, 6);
        EXPECT_EQ(lights[i]->__divideCurveBy, 11);
        EXPECT_FALSE(lights[i]->__flicker);
        EXPECT_EQ(lights[i]->__alpha, 1);
    }
    game.runFor(700);
    EXPECT_EQ(game.captionText(), text("church1"));
    // After leaving and coming back, church_first is set, so the caption stays hidden.
    ASSERT_TRUE(game.gotoScene(scene::ChurchEnt));
    ASSERT_TRUE(game.gotoScene(scene::Church));
    game.runFor(700);
    EXPECT_EQ(game.captionAlpha(), 0) << "a second visit has no first caption";
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

TEST(Church, TheBookIsClosedAtEveryVisitAndItsKeyDoesNotComeBack) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::ChurchLectern));
    EXPECT_EQ(backTarget(), std::optional<std::string>(scene::Church));
    EXPECT_EQ(movieClip(game, "scene/FS_churchBook")->currentFrame(), 1);
    // While the book is closed the key is not in the display tree at all; once taken, it is there
    // but hidden.
    EXPECT_EQ(game.find("scene/FS_churchBook/key"), nullptr) << "the key lies inside the closed book";
    game.click("scene/FS_churchBook/book_link");
    ASSERT_EQ(movieClip(game, "scene/FS_churchBook")->currentFrame(), 2);
    // Opening the book is shown, never stored.
    EXPECT_EQ(game.progressFrame(key::churchBook), 1);
    // A fresh visit rebuilds the book closed, since opening it was never stored.
    ASSERT_TRUE(game.gotoScene(scene::Church));
    ASSERT_TRUE(game.gotoScene(scene::ChurchLectern));
    EXPECT_EQ(movieClip(game, "scene/FS_churchBook")->currentFrame(), 1);
    EXPECT_FALSE(game.hintRetired(93)) << "looking is not taking";

    game.click("scene/FS_churchBook/book_link");
    game.click("scene/FS_churchBook/key");
    EXPECT_TRUE(game.hasItem(item::churchKey));
    EXPECT_TRUE(game.hintRetired(93));
    ASSERT_TRUE(game.gotoScene(scene::Church));
    ASSERT_TRUE(game.gotoScene(scene::ChurchLectern));
    game.click("scene/FS_churchBook/book_link");
    const auto key = game.find("scene/FS_churchBook/key");
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->visible()) << "a key once taken stays taken";
    EXPECT_EQ(game.inventoryItems(), std::vector<std::string>{item::churchKey});
}

TEST(Church, TheDoorLockSaysItIsLockedOnlyUntilTheKeyIsFound) {
    struct Case {
        const char* name;
        bool keyFound;
        const char* dropped; // an item used on the lock instead of a click; none: a click
        bool captioned;
    };
    // Dropping a wrong item gives the same caption as a click and leaves the item in the
    // inventory. Once the key is found, a click shows nothing.
    const Case cases[] = {
        {"click before the key is found", false, nullptr, true},
        {"click once the key is found", true, nullptr, false},
        {"another item before the key is found", false, "flashlight", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFlag("churchKey_collected", c.keyFound);
        ASSERT_TRUE(game.gotoScene(scene::ChurchDoorLock));
        EXPECT_EQ(backTarget(), std::optional<std::string>(scene::Church));
        if (c.dropped) {
            game.giveItem(c.dropped);
            game.dropItem(c.dropped, "scene/FS_churchLock/key_link");
            EXPECT_TRUE(game.hasItem(c.dropped));
        } else {
            game.click("scene/FS_churchLock/key_link");
        }
        EXPECT_EQ(game.captionText() == text("church2") && game.captionAlpha() > 0, c.captioned);
        // Whatever the case, after 120 frames nothing has turned the lock or changed the scene.
        game.runFrames(120);
        EXPECT_EQ(game.currentScene(), scene::ChurchDoorLock);
        EXPECT_EQ(game.progressFrame(key::churchLock), 1);
    }
}

// Regression: entering the unlocked door's close-up built the ending's request while the change
// into the scene still ran, so it was dropped and the game could never be finished.
TEST(Church, ComingBackToTheUnlockedDoorStillEndsTheGame) {
    struct Case {
        const char* name;
        bool restart; // the game started again on its saves before coming back
    };
    // One run comes straight back after leaving; the other first saves, shuts the harness down and
    // boots a new one on the same folder.
    for (const Case c : {Case{"left while the key turned", false}, Case{"and the game started again", true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own storage folder, so one run's saves never reach the other.
        const auto storage = GameHarness::scratchFolder(std::string("church-unlocked-") + (c.restart ? "1" : "0"));
        platform::backend::FakeVideoPlayer video;
        GameHarness::Options options;
        options.storageFolder = storage;
        auto game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(game->boot());
        game->giveItem(item::churchKey);
        ASSERT_TRUE(game->gotoScene(scene::ChurchDoorLock));
        game->dropItem(item::churchKey, "scene/FS_churchLock/key_link");
        ASSERT_EQ(movieClip(*game, "scene/FS_churchLock")->currentFrame(), 2);
        // The scene is left right after the key is used, before its animation has run on.
        ASSERT_TRUE(game->gotoScene(scene::Church));
        if (c.restart) {
            // Two frames let the leave go through before the saves are written. The old harness is
            // destroyed before the new one is built, so the two never exist together.
            game->runFrames(2);
            game->saveFiles();
            game.reset();
            game = std::make_unique<GameHarness>(options);
            ASSERT_TRUE(game->boot());
        }
        // The unlocked lock's frame 3 must survive both the leave and the restart.
        EXPECT_EQ(game->progressFrame(key::churchLock), 3);
        game->settleSceneChange();
        // The close-up is built during the change into it; the ending follows once that change ends.
        CG::scenes->GotoScene(scene::ChurchDoorLock);
        game->settleSceneChange();
        EXPECT_TRUE(game->traced("switch to CChurchDoorLock_scene"));
        EXPECT_EQ(game->requestedScene(), "COutroVideo_scene");
        EXPECT_EQ(CG::scenes->m_SceneInfo.szTransitionType, "white");
        EXPECT_EQ(game->currentScene(), "COutroVideo_scene");
        // The ending video starts exactly once, with the door clip.
        EXPECT_EQ(video.plays(), std::vector<std::string>{"assets/door_open.mp4"});
        EXPECT_EQ(game->warnings(), std::vector<std::string>{});
    }
}

// The nave's window light shines through its dust, and the open book shows its key.
TEST(Church, TheNaveShowsItsWindowLightAndTheOpenBookItsKey) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFlag("church_first", true); // no caption over the picture
    ASSERT_TRUE(game.gotoScene(scene::Church));
    // This gives the dust time to drift in before the frame is rendered.
    game.runFor(3000); // the dust drifts in
    const flash::display::BitmapData* frame = game.application().renderFrame();
    ASSERT_NE(frame, nullptr);
    // The right window's light shines through its pane well beyond the glass's own colour.
    const double r = static_cast<double>(frame->height()) / game.backend().windowHeight();
    const auto at = [&](double x, double y) {
        // Scene coordinates become window coordinates, then bitmap pixels, truncated.
        const auto p = game.clip("scene")->localToGlobal({x, y});
        return frame->getPixel(static_cast<int>(p.x * r), static_cast<int>(p.y * r));
    };
    // At 500,140 the light must beat the bare glass colour by more than 60 in summed channels. At
    // the same height, 590,130 must be 20 brighter than 900,130.
    EXPECT_GT(brightness(at(500, 140)), brightness(kGlass) + 60);
    EXPECT_GT(brightness(at(590, 130)), brightness(at(900, 130)) + 20);
    game.keepScreenshot("church-nave");

    ASSERT_TRUE(game.gotoScene(scene::ChurchLectern));
    game.click("scene/FS_churchBook/book_link");
    // The open book shows the key lying in it.
    const auto key = game.clip("scene/FS_churchBook/key");
    ASSERT_NE(key, nullptr);
    // Unlike in the closed book, the key is present and visible once the book is open.
    EXPECT_TRUE(key->visible());
    game.keepScreenshot("church-lectern");
}
