#pragma once
// The church's walk on the demo data, from its entrance to the title after the credits, in steps a
// longer walk (the whole game) can play after its own.
#include "engine/CTextTagReader.h"
#include "engine/app/CG.h"
#include "framework/CSceneManager.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "platform/backend/headless/FakeVideoPlayer.h"
#include "platform/flash/display/MovieClip.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace church {

inline std::string text(const std::string& tag) { return CG::textloader ? CG::textloader->getText(tag) : tag; }

inline std::shared_ptr<flash::display::MovieClip> movieClip(testsupport::GameHarness& game, std::string_view path) {
    return std::dynamic_pointer_cast<flash::display::MovieClip>(game.clip(path));
}

inline bool played(const testsupport::GameHarness& game, const std::string& id) {
    return std::find(game.soundsPlayed().begin(), game.soundsPlayed().end(), id) != game.soundsPlayed().end();
}

// Clicks a link and waits for the change it asks for; fails unless the scene is then current.
inline void clickTo(testsupport::GameHarness& game, std::string_view link, const std::string& scene) {
    game.click(link);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), scene) << "after a click on " << link;
}

// From the church entrance into the nave (the first visit's caption shown).
inline void enterNave(testsupport::GameHarness& game) {
    ASSERT_EQ(game.currentScene(), house::scene::ChurchEnt);
    clickTo(game, "scene/out_link", house::scene::Church);
    game.runFor(700);
    EXPECT_EQ(game.captionText(), text("church1"));
    EXPECT_TRUE(game.progressFlag("church_first"));
}

// At the lectern: the book opened, the church key taken and journal page 14 read; back in the nave.
inline void takeTheChurchKey(testsupport::GameHarness& game) {
    ASSERT_EQ(game.currentScene(), house::scene::Church);
    clickTo(game, "scene/lectern_link", house::scene::ChurchLectern);
    game.click("scene/FS_churchBook/book_link");
    EXPECT_EQ(movieClip(game, "scene/FS_churchBook")->currentFrame(), 2);
    EXPECT_TRUE(played(game, "open_book"));
    game.click("scene/FS_churchBook/key");
    EXPECT_TRUE(game.hasItem(item::churchKey));
    EXPECT_TRUE(game.progressFlag("churchKey_collected"));
    EXPECT_TRUE(game.hintRetired(93));
    game.click("scene/FS_churchBook/journal_link");
    game.runFrames(30);
    EXPECT_EQ(game.journalPage(), 14);
    // The page closes with the change back to the nave.
    ASSERT_TRUE(game.gotoScene(house::scene::Church));
}

// At the door: the church key used, the key turns, and the white change to the ending video
// starts; returns once the ending video is current.
inline void unlockTheChurchDoor(testsupport::GameHarness& game) {
    ASSERT_EQ(game.currentScene(), house::scene::Church);
    clickTo(game, "scene/door_link", house::scene::ChurchDoorLock);
    game.dropItem(item::churchKey, "scene/FS_churchLock/key_link");
    EXPECT_EQ(movieClip(game, "scene/FS_churchLock")->currentFrame(), 2);
    EXPECT_FALSE(game.hasItem(item::churchKey));
    EXPECT_EQ(game.progressFrame(house::key::churchLock), 3);
    EXPECT_TRUE(played(game, "unlock_twice"));
    for (int i = 0; i < 120 && !game.sceneChanging(); ++i) game.runFrames(1);
    ASSERT_TRUE(game.sceneChanging()) << "the key's animation ended without the ending";
    EXPECT_EQ(game.requestedScene(), "COutroVideo_scene");
    EXPECT_EQ(CG::scenes->m_SceneInfo.szTransitionType, "white");
    EXPECT_DOUBLE_EQ(CG::scenes->m_SceneInfo.nTransitionSpeed, 0.02);
    // Some four times as long as a fade at 0.08.
    EXPECT_GT(game.settleSceneChange(), 80);
    ASSERT_EQ(game.currentScene(), "COutroVideo_scene");
}

// The ending video ends (the fake player says so), the credits run to their end, and the title
// comes back with the game cleared.
inline void watchTheEnding(testsupport::GameHarness& game, platform::backend::FakeVideoPlayer& video) {
    ASSERT_EQ(game.currentScene(), "COutroVideo_scene");
    ASSERT_FALSE(video.plays().empty());
    EXPECT_EQ(video.plays().back(), "assets/door_open.mp4");
    video.fireCompletion();
    game.runFrames(2);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CCredit_scene");
    for (int i = 0; i < 900 && game.currentScene() != "CTitle_scene"; ++i) game.runFrames(1);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CTitle_scene");
}

} // namespace church
