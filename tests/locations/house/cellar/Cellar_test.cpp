// The cellar and its door, played on the demo data from a new game to the open door.
#include "engine/CTextTagReader.h"
#include "engine/app/CG.h"
#include "engine/sound/CSound.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBacklink.h"
#include "framework/CSceneManager.h"
#include "framework/gui/CGui.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "platform/app/Application.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/MovieClip.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using testsupport::GameHarness;
using namespace house;

namespace {

std::string text(const std::string& tag) { return CG::textloader ? CG::textloader->getText(tag) : tag; }

std::shared_ptr<flash::display::MovieClip> movieClip(GameHarness& game, std::string_view path) {
    return std::dynamic_pointer_cast<flash::display::MovieClip>(game.clip(path));
}

// Points on a circle about a widget's pivot, in its own coordinates: from `from` to `to` degrees.
std::vector<std::pair<double, double>> arc(double radius, double from, double to, double step = 5) {
    std::vector<std::pair<double, double>> points;
    const int n = static_cast<int>(std::ceil(std::abs(to - from) / step));
    for (int i = 0; i <= n; ++i) {
        const double a = (from + (to - from) * i / n) * std::numbers::pi / 180;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

// One step of the walk through the cellar door puzzle: what the player does, and what then holds
// (also after the game is started again on its saves).
struct Step {
    const char* name;
    std::function<void(GameHarness&)> act;
    std::function<void(GameHarness&)> check;
};

constexpr uint32_t kCellarWall = 0x2A2622;
constexpr uint32_t kCoverColour = 0xB08D57;

int brightness(uint32_t argb) { return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF); }

bool played(const GameHarness& game, const std::string& id) {
    return std::find(game.soundsPlayed().begin(), game.soundsPlayed().end(), id) != game.soundsPlayed().end();
}

void leaveAndComeBack(GameHarness& game, const std::string& closeUp) {
    ASSERT_TRUE(game.gotoScene(scene::Cellar));
    ASSERT_TRUE(game.gotoScene(closeUp));
}

std::vector<Step> walk() {
    return {
        {"wake up",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Cellar));
             game.runFor(700);
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.progressFlag("cellar_first"));
             EXPECT_EQ(game.currentScene(), scene::Cellar);
         }},
        {"newspaper under the door",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CellarUnderDoor));
             game.giveItem(item::newspaper);
             game.dropItem(item::newspaper, "scene/FS_newspaper/link1");
             EXPECT_EQ(movieClip(game, "scene/FS_newspaper")->currentFrame(), 2);
             // Left while it slides: it lies under the door on return.
             leaveAndComeBack(game, scene::CellarUnderDoor);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::newspaper), 3);
             EXPECT_FALSE(game.hasItem(item::newspaper));
         }},
        {"cover swung aside",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CellarDoorLock));
             game.drag("scene/FS_cellarKeyhole/cover", arc(45, 90, 90 + 140));
             game.runFrames(15);
         },
         [](GameHarness& game) { EXPECT_NEAR(game.progressNumber("lockCoverRot"), 135, 1e-6); }},
        {"key pushed out",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CellarDoorLock));
             game.giveItem(item::screwdriver);
             game.dropItem(item::screwdriver, "scene/FS_cellarKeyhole/screwdriver_link");
             EXPECT_EQ(movieClip(game, "scene/FS_cellarKeyhole")->currentFrame(), 2);
             // Left during the poke.
             leaveAndComeBack(game, scene::CellarDoorLock);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::cellarKeyhole), 3);
             EXPECT_EQ(game.progressFrame(key::newspaper), 4);
             EXPECT_TRUE(game.hasItem(item::screwdriver)) << "the screwdriver stays for the fuse box";
         }},
        {"paper pulled back and key taken",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CellarUnderDoor));
             EXPECT_EQ(movieClip(game, "scene/FS_newspaper")->currentFrame(), 4);
             game.click("scene/FS_newspaper/link2");
             game.runFor(1000);
             EXPECT_EQ(movieClip(game, "scene/FS_newspaper")->currentFrame(), 6);
             game.click("scene/FS_newspaper/key");
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::newspaper), 6);
             EXPECT_TRUE(game.hasItem(item::cellarKey));
             EXPECT_TRUE(game.progressFlag("cellarKey_collected"));
         }},
        {"key used",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CellarDoorLock));
             game.dropItem(item::cellarKey, "scene/FS_cellarKeyhole/key_link");
             EXPECT_EQ(movieClip(game, "scene/FS_cellarKeyhole")->currentFrame(), 4);
             // Left while the key turns.
             leaveAndComeBack(game, scene::CellarDoorLock);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::cellarKeyhole), 5);
             EXPECT_FALSE(game.hasItem(item::cellarKey));
         }},
        {"handle pulled",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::CellarDoorLock));
             game.drag("scene/handle", arc(200, 0, 50));
             EXPECT_TRUE(played(game, "door_opens"));
             game.runFor(1700);
             game.settleSceneChange();
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.progressFlag("cellar_open"));
             EXPECT_EQ(game.progressFrame(key::cellarDoor), 2);
         }},
    };
}

} // namespace

TEST(Cellar, ANewGameWakesUpInTheCellarWithoutABackButton) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Cellar));
    const auto wakeUp = movieClip(game, "scene/wake_up");
    ASSERT_NE(wakeUp, nullptr);
    EXPECT_TRUE(wakeUp->visible());
    EXPECT_TRUE(wakeUp->isPlaying());
    ASSERT_TRUE(CG::gui && CG::gui->m_pBacklink);
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::nullopt);
    EXPECT_TRUE(CG::gui->m_pGuiClip->visible());
    game.runFor(700);
    EXPECT_EQ(game.captionText(), text("cellar1"));
    game.runFor(1500); // the 90-frame wake-up has ended
    EXPECT_FALSE(wakeUp->visible());

    ASSERT_TRUE(game.gotoScene(scene::CellarUnderDoor));
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Cellar));
    ASSERT_TRUE(game.gotoScene(scene::Cellar));
    EXPECT_FALSE(movieClip(game, "scene/wake_up")->visible());
    game.runFor(700);
    EXPECT_EQ(game.captionAlpha(), 0) << "a second visit has no first caption";
}

TEST(Cellar, WhatTheHotspotsSayAndWhatHappensOutOfOrder) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Cellar));
    game.click("scene/window_link");
    EXPECT_EQ(game.captionText(), text("cellar3"));
    ASSERT_TRUE(game.gotoScene(scene::CellarUnderDoor));
    game.click("scene/FS_newspaper/link1");
    EXPECT_EQ(game.captionText(), text("cellar4"));
    ASSERT_TRUE(game.gotoScene(scene::CellarDoorLock));
    game.click("scene/FS_cellarKeyhole/screwdriver_link");
    EXPECT_EQ(game.captionText(), text("cellar5"));
    // The screwdriver before the newspaper lies under the door.
    game.giveItem(item::screwdriver);
    game.dropItem(item::screwdriver, "scene/FS_cellarKeyhole/screwdriver_link");
    EXPECT_EQ(game.captionText(), text("cellar6"));
    EXPECT_EQ(game.progressFrame(key::cellarKeyhole), 1);
    // The newspaper is there, but the cover still hides the keyhole: nothing happens.
    game.seedFrame(key::newspaper, 3);
    game.dropItem(item::screwdriver, "scene/FS_cellarKeyhole/screwdriver_link");
    EXPECT_EQ(game.progressFrame(key::cellarKeyhole), 1);
    // The handle of a locked door only rattles.
    game.drag("scene/handle", arc(200, 0, 50));
    EXPECT_TRUE(played(game, "try_handle"));
    EXPECT_FALSE(game.progressFlag("cellar_open"));
    game.runFor(500);
    EXPECT_EQ(movieClip(game, "scene/handle")->rotation(), 0);
}

// The cover swings only while the keyhole waits for a tool (states 1 and 3); while the key is
// poked out or turned, and once the door is open, a drag leaves it and its stored angle alone.
TEST(Cellar, TheKeyholeCoverSwingsOnlyWhileTheKeyholeWaitsForATool) {
    const struct {
        int keyhole;
        bool swings;
    } cases[] = {{1, true}, {2, false}, {3, true}, {4, false}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyhole);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame(key::newspaper, 3);
        game.seedFrame(key::cellarKeyhole, c.keyhole);
        ASSERT_TRUE(game.gotoScene(scene::CellarDoorLock));
        const auto cover = game.clip("scene/FS_cellarKeyhole/cover");
        const double rest = cover->rotation();
        // Quick enough to end while the poke or the turn still plays.
        game.drag("scene/FS_cellarKeyhole/cover", arc(45, 90, 90 + 140, 10));
        EXPECT_EQ(movieClip(game, "scene/FS_cellarKeyhole")->currentFrame(), c.keyhole) << "the drag ended in it";
        game.runFrames(15);
        if (c.swings) {
            EXPECT_NEAR(cover->rotation(), 135, 1e-6);
            EXPECT_NEAR(game.progressNumber("lockCoverRot"), 135, 1e-6);
        } else {
            EXPECT_EQ(cover->rotation(), rest);
            EXPECT_EQ(game.progressNumber("lockCoverRot"), 0);
        }
    }
}

TEST(Cellar, FromANewGameToTheOpenDoor) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const Step& step : walk()) {
        SCOPED_TRACE(step.name);
        step.act(game);
        step.check(game);
        if (::testing::Test::HasFatalFailure()) return;
    }
    // The door sound goes on through the change back to the cellar, and its group goes when it ends.
    EXPECT_EQ(game.currentScene(), scene::Cellar);
    const auto doorSound = corecode::sound::CSoundManager::getSound("door_opens");
    ASSERT_NE(doorSound, nullptr);
    EXPECT_TRUE(doorSound->isPlaying());
    game.runFor(3000);
    EXPECT_EQ(corecode::sound::CSoundManager::getSound("door_opens"), nullptr);
    // Hint 7 stayed on offer when the lock close-up was left while the key turned.
    for (const int hint : {4, 5, 6, 7}) EXPECT_TRUE(game.hintRetired(hint)) << "hint " << hint;
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
    game.click("scene/FS_cellarDoor/door_link");
    EXPECT_EQ(game.requestedScene(), scene::Prelobby);
}

TEST(Cellar, AGameStartedAgainAfterAnyStepResumesWhereItWas) {
    const std::vector<Step> steps = walk();
    for (std::size_t k = 1; k <= steps.size(); ++k) {
        SCOPED_TRACE(std::string("started again after \"") + steps[k - 1].name + "\"");
        const auto storage = GameHarness::scratchFolder("cellar-restart-" + std::to_string(k));
        std::string leftIn;
        {
            GameHarness::Options options;
            options.storageFolder = storage;
            GameHarness game(options);
            ASSERT_TRUE(game.boot());
            for (std::size_t i = 0; i < k; ++i) steps[i].act(game);
            leftIn = game.currentScene();
            game.runFrames(2); // the stores write at their next frame
            game.saveFiles();  // and the writer has finished
        }
        GameHarness::Options options;
        options.storageFolder = storage;
        GameHarness game(options);
        ASSERT_TRUE(game.boot());
        EXPECT_EQ(CSceneManager::getResumeScene(), leftIn);
        ASSERT_TRUE(game.gotoScene(CSceneManager::getResumeScene()));
        steps[k - 1].check(game);
        for (std::size_t i = k; i < steps.size(); ++i) {
            SCOPED_TRACE(steps[i].name);
            steps[i].act(game);
            steps[i].check(game);
        }
        EXPECT_EQ(game.progressFrame(key::cellarDoor), 2);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Pictures for a person to look at: the cellar with its dust, lights and the GUI bar, and the lock.
TEST(Cellar, PicturesOfTheCellarAndTheDoorLock) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFlag("cellar_first", true); // no wake-up veil over the picture
    game.seedNumber("lockCoverRot", 135);
    game.giveItem(item::screwdriver);
    game.giveItem(item::newspaper);
    ASSERT_TRUE(game.gotoScene(scene::Cellar));
    game.runFor(1000);
    game.keepScreenshot("cellar");
    const flash::display::BitmapData* frame = game.application().renderFrame();
    ASSERT_NE(frame, nullptr);
    // The steady light glows on the door; the GUI bar lies across the bottom, without a back button.
    EXPECT_GT(brightness(frame->getPixel(998, 265)), brightness(frame->getPixel(860, 600)) + 60);
    EXPECT_NE(frame->getPixel(600, 745) & 0xFFFFFF, kCellarWall);
    EXPECT_EQ(frame->getPixel(20, 745) & 0xFFFFFF, frame->getPixel(1080, 745) & 0xFFFFFF);

    ASSERT_TRUE(game.gotoScene(scene::CellarDoorLock));
    game.runFor(500);
    game.keepScreenshot("cellar-door-lock");
    frame = game.application().renderFrame();
    ASSERT_NE(frame, nullptr);
    // The cover hangs aside at its stored angle (up and to the left of its pivot), clear of the
    // keyhole below it; the back button is there.
    const auto cover = game.clip("scene/FS_cellarKeyhole/cover");
    ASSERT_NE(cover, nullptr);
    EXPECT_NEAR(cover->rotation(), 135, 1e-6);
    // Stage points are window pixels; the frame is drawn at the render scale (a first run is full
    // screen).
    const double r = static_cast<double>(frame->height()) / game.backend().windowHeight();
    const auto pixel = [&](flash::geom::Point p, double dy = 0) {
        return frame->getPixel(static_cast<int>(p.x * r), static_cast<int>((p.y + dy) * r)) & 0xFFFFFF;
    };
    const flash::geom::Point corner = cover->localToGlobal({22, 52}); // clear of its caption
    EXPECT_LT(corner.y, cover->localToGlobal({0, 0}).y);
    EXPECT_EQ(pixel(corner), kCoverColour);
    const flash::geom::Point keyhole = cover->localToGlobal({0, 0});
    EXPECT_NE(pixel(keyhole, 25 / r), kCoverColour);
    EXPECT_NE(frame->getPixel(20, 745) & 0xFFFFFF, frame->getPixel(1080, 745) & 0xFFFFFF);
}
