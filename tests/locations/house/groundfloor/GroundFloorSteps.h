#pragma once
// Shared pieces of the ground floor's walks on the demo data.
#include "engine/CTextTagReader.h"
#include "engine/app/CG.h"
#include "framework/CSceneManager.h"
#include "platform/flash/display/MovieClip.h"
#include "tests/locations/PuzzleScenes.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace groundfloor {

inline std::string text(const std::string& tag) { return CG::textloader ? CG::textloader->getText(tag) : tag; }

inline std::shared_ptr<flash::display::MovieClip> movieClip(testsupport::GameHarness& game, std::string_view path) {
    return std::dynamic_pointer_cast<flash::display::MovieClip>(game.clip(path));
}

using puzzlescenes::played;
using puzzlescenes::pressListeners;
using puzzlescenes::timesPlayed;

// An item a hotspot does not take, used on it in its scene.
struct WrongItem {
    const char* scene;
    const char* hotspot;
    const char* item;
    const char* key; // the object that must not move
    const char* caption;
};

// The item is refused: it stays in the inventory, the object keeps its first picture and the
// hotspot says its own line.
inline void expectRefused(testsupport::GameHarness& game, const WrongItem& c) {
    ASSERT_TRUE(game.gotoScene(c.scene));
    game.giveItem(c.item);
    game.dropItem(c.item, c.hotspot);
    EXPECT_TRUE(game.hasItem(c.item));
    EXPECT_EQ(game.progressFrame(c.key), 1);
    EXPECT_EQ(game.captionText(), text(c.caption));
}

// One step of a walk: what the player does, and what then holds (also after the game is started
// again on its saves).
struct Step {
    const char* name;
    std::function<void(testsupport::GameHarness&)> act;
    std::function<void(testsupport::GameHarness&)> check;
};

inline void playThrough(const std::vector<Step>& steps) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(game);
        step.check(game);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Plays the first k steps, starts the game again on its saves, checks step k there and plays on.
inline void resumeAfterEachStep(const std::string& name, const std::vector<Step>& steps) {
    for (std::size_t k = 1; k <= steps.size(); ++k) {
        SCOPED_TRACE(std::string("started again after \"") + steps[k - 1].name + "\"");
        const auto storage = testsupport::GameHarness::scratchFolder(name + "-restart-" + std::to_string(k));
        std::string leftIn;
        {
            testsupport::GameHarness::Options options;
            options.storageFolder = storage;
            testsupport::GameHarness game(options);
            ASSERT_TRUE(game.boot());
            for (std::size_t i = 0; i < k; ++i) steps[i].act(game);
            leftIn = game.currentScene();
            game.runFrames(2); // the stores write at their next frame
            game.saveFiles();  // and the writer has finished
        }
        testsupport::GameHarness::Options options;
        options.storageFolder = storage;
        testsupport::GameHarness game(options);
        ASSERT_TRUE(game.boot());
        EXPECT_EQ(CSceneManager::getResumeScene(), leftIn);
        ASSERT_TRUE(game.gotoScene(CSceneManager::getResumeScene()));
        steps[k - 1].check(game);
        for (std::size_t i = k; i < steps.size(); ++i) {
            SCOPED_TRACE(steps[i].name);
            steps[i].act(game);
            steps[i].check(game);
        }
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// The walks of the ground floor's rooms, in the order the player meets them; each test file plays
// its own, and the whole floor plays them in a row.
std::vector<Step> prelobbyWalk();
std::vector<Step> hallwayWalk();
std::vector<Step> studyWalk();
std::vector<Step> specimenDoorWalk();
std::vector<Step> specimenRoomWalk();

} // namespace groundfloor
