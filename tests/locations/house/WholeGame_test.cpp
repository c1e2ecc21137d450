// The whole game on the demo data: from the title's Play on a new game, through the cellar, the
// fuse box, the barrel, the tunnel and the church, to the ending and the title again. Only what
// the house and the grounds above would give is handed over (pliers, fuse, spigot, flashlight).
#include "framework/CProgress.h"
#include "framework/frontend/CTitleText.h"
#include "tests/locations/house/cellar/FuseboxTunnelSteps.h"
#include "tests/locations/house/church/ChurchSteps.h"
#include "tests/support/PointerPaths.h"

#include <cmath>
#include <numbers>

using fuseboxtunnel::enter;
using groundfloor::Step;
using testsupport::arc;
using testsupport::GameHarness;
using namespace house;

namespace {

// Splash, title, the menu, Play: the opening video, whose end brings a new game to the cellar.
void newGameFromTheTitle(GameHarness& game, platform::backend::FakeVideoPlayer& video) {
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CSplash_scene");
    game.runFor(3000);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CTitle_scene");
    EXPECT_EQ(CTitleText::playTarget(), "CIntroVideo_scene");
    game.clickAt(300, 650);
    game.runFor(1500);
    game.click("scene/play_link");
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CIntroVideo_scene");
    ASSERT_FALSE(video.plays().empty());
    EXPECT_EQ(video.plays().back(), "assets/opening_movie.mp4");
    video.fireCompletion();
    game.runFrames(2);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), scene::Cellar);
}

// The cellar door, once the newspaper and the screwdriver are in hand: the paper under the door,
// the cover swung aside, the key pushed out onto the paper, the paper pulled back, the key turned
// and the handle pulled.
std::vector<Step> cellarDoor() {
    return {
        {"newspaper under the door",
         [](GameHarness& game) {
             enter(game, scene::Cellar, "scene/FS_cellarDoor/underDoor_link", scene::CellarUnderDoor);
             game.dropItem(item::newspaper, "scene/FS_newspaper/link1");
             game.runFor(1000);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::newspaper), 3);
             EXPECT_FALSE(game.hasItem(item::newspaper));
         }},
        {"key pushed out onto the paper",
         [](GameHarness& game) {
             enter(game, scene::Cellar, "scene/FS_cellarDoor/doorLock_link", scene::CellarDoorLock);
             game.drag("scene/FS_cellarKeyhole/cover", arc(45, 90, 230));
             game.runFrames(15);
             game.dropItem(item::screwdriver, "scene/FS_cellarKeyhole/screwdriver_link");
             game.runFor(1000);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::cellarKeyhole), 3);
             EXPECT_EQ(game.progressFrame(key::newspaper), 4);
         }},
        {"paper pulled back with the key",
         [](GameHarness& game) {
             enter(game, scene::Cellar, "scene/FS_cellarDoor/underDoor_link", scene::CellarUnderDoor);
             game.click("scene/FS_newspaper/link2");
             game.runFor(1000);
             game.click("scene/FS_newspaper/key");
         },
         [](GameHarness& game) { EXPECT_TRUE(game.hasItem(item::cellarKey)); }},
        {"door unlocked and opened",
         [](GameHarness& game) {
             enter(game, scene::Cellar, "scene/FS_cellarDoor/doorLock_link", scene::CellarDoorLock);
             game.dropItem(item::cellarKey, "scene/FS_cellarKeyhole/key_link");
             game.runFor(1000);
             game.drag("scene/handle", arc(200, 0, 50));
             game.runFor(1700);
             game.settleSceneChange();
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.currentScene(), scene::Cellar);
             EXPECT_EQ(game.progressFrame(key::cellarKeyhole), 5);
             EXPECT_EQ(game.progressFrame(key::cellarDoor), 2);
             EXPECT_FALSE(game.hasItem(item::cellarKey));
         }},
    };
}

} // namespace

TEST(WholeGame, FromANewGameThroughTheCellarTunnelAndChurchToTheTitleAgain) {
    platform::backend::FakeVideoPlayer video;
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // An option the player set earlier; the end of the game keeps it.
    CProgress::SETVAL("sfxVol", 0.4, true);

    newGameFromTheTitle(game, video);
    if (::testing::Test::HasFatalFailure()) return;
    // Awake: the first caption, and the wake-up has ended.
    game.runFor(2000);
    EXPECT_TRUE(game.progressFlag("cellar_first"));

    std::vector<Step> steps = fuseboxtunnel::beforeTheDoor();
    for (const auto& part : {cellarDoor(), fuseboxtunnel::powerOn(), fuseboxtunnel::wayOut()})
        steps.insert(steps.end(), part.begin(), part.end());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(game);
        step.check(game);
        if (::testing::Test::HasFatalFailure()) return;
    }
    fuseboxtunnel::upToTheChurch(game);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), scene::ChurchEnt);
    church::enterNave(game);
    church::takeTheChurchKey(game);
    if (::testing::Test::HasFatalFailure()) return;
    for (const int hint : {1, 2, 3, 4, 5, 6, 7, 48, 49, 50, 90, 91, 92, 93})
        EXPECT_TRUE(game.hintRetired(hint)) << "hint " << hint;
    EXPECT_EQ(game.inventoryItems(), (std::vector<std::string>{item::screwdriver, item::flashlight, item::churchKey}));

    church::unlockTheChurchDoor(game);
    church::watchTheEnding(game, video);
    if (::testing::Test::HasFatalFailure()) return;

    // The game is cleared for the next player; the option stays.
    EXPECT_EQ(game.inventoryItems(), std::vector<std::string>{});
    for (const char* key : {key::cellarDoor, key::fusebox, key::cellarBarrel, key::churchLock})
        EXPECT_EQ(game.progressFrame(key), 1) << key;
    for (const char* flag : {"cellar_first", "church_first", "churchKey_collected", "barrelEmpty"})
        EXPECT_FALSE(game.progressFlag(flag)) << flag;
    EXPECT_FALSE(game.hintRetired(1));
    EXPECT_DOUBLE_EQ(game.progressNumber("sfxVol", -1, true), 0.4);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});

    // Play starts a new game: the opening video again, and the wake-up in the cellar.
    EXPECT_EQ(CTitleText::playTarget(), "CIntroVideo_scene");
    game.clickAt(300, 650);
    game.runFor(1500);
    game.click("scene/play_link");
    game.settleSceneChange();
    EXPECT_EQ(game.currentScene(), "CIntroVideo_scene");
    video.fireCompletion();
    game.runFrames(2);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), scene::Cellar);
    EXPECT_TRUE(game.clip("scene/wake_up")->visible());
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}
