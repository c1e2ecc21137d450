// The wine barrel on the demo data: its close-up with the newspaper and the spigot, and the
// drained barrel rolled aside in the cellar.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/gui/CGui.h"
#include "tests/locations/house/cellar/FuseboxTunnelSteps.h"

using namespace house;
using namespace fuseboxtunnel;
using groundfloor::movieClip;
using groundfloor::played;
using groundfloor::text;

namespace {
const char* const kSpigot = "scene/FS_cellarBarrelSpigot";
const char* const kBarrel = "scene/FS_cellarBarrel/barrel";
} // namespace

TEST(Barrel, TheSpigotIsFittedThenTurnedAndLeavingWhileTheWineRunsKeepsTheBarrelEmpty) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.giveItem(item::spigot);
    ASSERT_TRUE(game.gotoScene(scene::Barrel));
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Cellar));
    // Turning the tap before there is a spigot does nothing.
    game.click(std::string(kSpigot) + "/barrel_link");
    EXPECT_EQ(game.progressFrame(key::cellarBarrelSpigot), 1);
    EXPECT_FALSE(played(game, "turn_spigot"));
    game.dropItem(item::spigot, std::string(kSpigot) + "/barrel_link");
    EXPECT_EQ(movieClip(game, kSpigot)->currentFrame(), 2);
    EXPECT_TRUE(played(game, "add_spigot"));
    EXPECT_FALSE(game.hasItem(item::spigot));
    game.click(std::string(kSpigot) + "/barrel_link");
    EXPECT_EQ(movieClip(game, kSpigot)->currentFrame(), 3);
    EXPECT_EQ(game.progressFrame(key::cellarBarrelSpigot), 4) << "stored empty at once";
    EXPECT_EQ(game.progressFrame(key::cellarBarrel), 3);
    EXPECT_TRUE(game.hintRetired(90));
    // Left while the wine runs: the barrel waits drained in the cellar, and the close-up's own
    // return to the cellar does not come after.
    ASSERT_TRUE(game.gotoScene(scene::Cellar));
    ASSERT_NE(game.find(kBarrel), nullptr);
    ASSERT_TRUE(game.gotoScene(scene::Hatch));
    game.runFor(2500);
    EXPECT_EQ(game.currentScene(), scene::Hatch);
    ASSERT_TRUE(game.gotoScene(scene::Barrel));
    EXPECT_EQ(movieClip(game, kSpigot)->currentFrame(), 4);
    game.click(kSpigot);
    game.runFor(2500);
    EXPECT_EQ(game.currentScene(), scene::Barrel) << "an empty barrel stays put";
}

// Regression: taking the newspaper after draining the barrel wrote "full" over it, and the
// barrel could never be rolled off the hatch.
TEST(Barrel, TheNewspaperTakenAfterTheWineLeavesTheBarrelDrained) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFrame(key::cellarBarrelSpigot, 4);
    game.seedFrame(key::cellarBarrel, 3);
    ASSERT_TRUE(game.gotoScene(scene::Barrel));
    game.click("scene/newspaper");
    EXPECT_TRUE(game.hasItem(item::newspaper));
    EXPECT_TRUE(game.hintRetired(1));
    EXPECT_EQ(game.progressFrame(key::cellarBarrel), 3);
    ASSERT_TRUE(game.gotoScene(scene::Cellar));
    EXPECT_EQ(movieClip(game, "scene/FS_cellarBarrel")->currentFrame(), 3);
}

TEST(Barrel, TheFullBarrelInTheCellarOpensItsCloseUpOrSaysItIsTooHeavy) {
    for (const int state : {1, 2}) {
        SCOPED_TRACE(state);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        game.seedFrame(key::cellarBarrel, state);
        ASSERT_TRUE(game.gotoScene(scene::Cellar));
        EXPECT_EQ(game.find(kBarrel), nullptr);
        game.click("scene/FS_cellarBarrel/barrelInfo_link");
        EXPECT_EQ(game.captionText(), text("cellar2"));
        game.click("scene/FS_cellarBarrel/barrel_link");
        EXPECT_EQ(game.requestedScene(), scene::Barrel);
    }
}

TEST(Barrel, LetGoBeforeTheMiddleItRollsBackAndOnlyItsOwnReleaseSaysItWillNotBudge) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFrame(key::cellarBarrel, 3);
    ASSERT_TRUE(game.gotoScene(scene::Cellar));
    const double startX = movieClip(game, kBarrel)->x();
    // Regression: every release anywhere in the cellar said the barrel would not budge.
    game.click("scene/window_link");
    EXPECT_EQ(game.captionText(), text("cellar3"));
    // A press on the barrel let go where it is.
    game.click(kBarrel);
    EXPECT_EQ(game.captionText(), text("cellar10"));
    game.click("scene/window_link");
    // Moved 15 px (a quarter of 60), let go short of the middle: back to the start.
    rollBarrel(game, 60);
    EXPECT_GT(movieClip(game, kBarrel)->x(), startX + 10);
    EXPECT_GT(movieClip(game, kBarrel)->rotation(), 0);
    EXPECT_LT(movieClip(game, kBarrel)->y(), 110) << "it rises as it rolls";
    EXPECT_TRUE(game.progressFlag("barrelEmpty"));
    EXPECT_EQ(game.captionText(), text("cellar3")) << "moved once, it no longer complains";
    game.runFrames(20);
    EXPECT_DOUBLE_EQ(movieClip(game, kBarrel)->x(), startX);
    EXPECT_DOUBLE_EQ(movieClip(game, kBarrel)->rotation(), 0);
    EXPECT_EQ(game.progressFrame(key::cellarBarrel), 3);
    EXPECT_FALSE(game.hintRetired(91));
    // Past the middle it rolls on by itself and opens the hatch.
    rollBarrel(game, 400);
    game.runFrames(40);
    EXPECT_EQ(movieClip(game, "scene/FS_cellarBarrel")->currentFrame(), 4);
    EXPECT_EQ(game.progressFrame(key::cellarBarrel), 4);
    EXPECT_TRUE(game.hintRetired(91));
    game.click("scene/FS_cellarBarrel/tunnel_link");
    EXPECT_EQ(game.requestedScene(), scene::Hatch);
}
