// The prelobby, its vase and the lobby, played on the demo data from the open cellar door.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/CProgress.h"
#include "framework/effects/CLightEffect.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Location.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

using testsupport::GameHarness;
using namespace groundfloor;
using namespace house;

namespace {

// Four steps from the open cellar door to the lobby. Each act first goes to its own scene, so it
// also runs from a resumed scene. Each check holds both in the live game and on the saves.
std::vector<Step> walk() {
    return {
        {"up from the cellar",
         [](GameHarness& game) {
             // The cellar door is stored open (frame 2) before the cellar is built, so its door
             // link takes the player up into the prelobby.
             CProgress::SETFRAME(key::cellarDoor, 2);
             ASSERT_TRUE(game.gotoScene(scene::Cellar));
             game.click("scene/FS_cellarDoor/door_link");
             game.settleSceneChange();
             // 700 ms passes the 600 ms that first-visit captions wait, so the prelobby's first
             // visit has been handled by the time the check reads prelobby_first.
             game.runFor(700);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.currentScene(), scene::Prelobby);
             EXPECT_TRUE(game.progressFlag("prelobby_first"));
         }},
        {"vase smashed in the close-up",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Prelobby));
             game.click("scene/FS_prelobbyVase/vase_link");
             // The vase link is checked as a request. The close-up itself is only current after
             // settleSceneChange.
             EXPECT_EQ(game.requestedScene(), scene::PrelobbyVase);
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::PrelobbyVase);
             game.giveItem(item::hammer);
             // Dropping the hammer on the inside of the vase smashes it, and the close-up then
             // sends the player back to the prelobby, which settleSceneChange completes.
             game.dropItem(item::hammer, "scene/inVase_link");
             EXPECT_TRUE(played(game, "smash_pot"));
             game.settleSceneChange();
             EXPECT_EQ(game.currentScene(), scene::Prelobby);
             // The smash caption prelobby5 appears only after a wait in the prelobby, as the
             // hammer test below checks.
             game.runFor(700);
             EXPECT_EQ(game.captionText(), text("prelobby5"));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame(key::prelobbyVase), 2);
             EXPECT_TRUE(game.progressFlag("vase_smashed"));
             EXPECT_TRUE(game.hasItem(item::hammer)) << "the kitchen door still needs it";
             EXPECT_TRUE(game.hintRetired(19));
         }},
        {"specimen key taken",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Prelobby));
             // The key is taken from the smashed vase's clip in the prelobby itself, without the
             // close-up. The check confirms that taking it leaves the vase's frame at 2.
             game.click("scene/FS_prelobbyVase/specimenKey");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::specimenKey));
             EXPECT_TRUE(game.hintRetired(20));
             EXPECT_EQ(game.progressFrame(key::prelobbyVase), 2);
         }},
        {"into the lobby",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Prelobby));
             game.click("scene/lobby_link");
             game.settleSceneChange();
             // 700 ms again, so that the lobby's first caption, lobby1, is on screen.
             game.runFor(700);
             EXPECT_EQ(game.captionText(), text("lobby1"));
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.currentScene(), scene::Lobby);
             EXPECT_TRUE(game.progressFlag("lobby_first"));
         }},
    };
}

} // namespace

// The whole floor's test plays this walk first.
std::vector<Step> groundfloor::prelobbyWalk() { return walk(); }

TEST(Prelobby, FromTheCellarDoorToTheLobby) { playThrough(walk()); }

// Restarts after each of the four steps, in folders built from prelobby-restart-1 through
// prelobby-restart-4.
TEST(Prelobby, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("prelobby", walk()); }

TEST(Prelobby, FirstVisitPokesAndTheCloseUp) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Prelobby));
    // ASSERT guards the pointers read on the next line.
    ASSERT_TRUE(CG::gui && CG::gui->m_pBacklink);
    // Even with no scene visited before, the prelobby's way back is the cellar.
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Cellar));
    // prelobby1 is the first visit's caption. It only shows after the wait.
    game.runFor(700);
    EXPECT_EQ(game.captionText(), text("prelobby1"));

    // Poking the vase gives a caption, a sound and a playing animation; the picture link below
    // does the same with its own three.
    game.click("scene/vase_poke_link");
    EXPECT_EQ(game.captionText(), text("prelobby2"));
    EXPECT_TRUE(played(game, "vase_wobble"));
    EXPECT_TRUE(movieClip(game, "scene/vase_anim")->isPlaying());
    game.click("scene/picture_link");
    EXPECT_EQ(game.captionText(), text("prelobby3"));
    EXPECT_TRUE(played(game, "picture_creak"));
    EXPECT_TRUE(movieClip(game, "scene/picture_anim")->isPlaying());

    // Another item on the vase is not important: the click runs instead.
    game.giveItem(item::specimenKey);
    // The drop reaches the vase link's click, which the requestedScene check below confirms.
    game.dropItem(item::specimenKey, "scene/FS_prelobbyVase/vase_link");
    EXPECT_EQ(game.requestedScene(), scene::PrelobbyVase);
    game.settleSceneChange();
    // Inside the close-up, the way back is the prelobby.
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Prelobby));
    // Without the hammer, clicking inside the vase only speaks (prelobby4), and the vase stays
    // whole at frame 1.
    game.click("scene/inVase_link");
    EXPECT_EQ(game.captionText(), text("prelobby4"));
    EXPECT_EQ(game.progressFrame(key::prelobbyVase), 1);

    // On this second visit the same 700 ms wait shows nothing: the caption's alpha stays 0.
    ASSERT_TRUE(game.gotoScene(scene::Prelobby));
    game.runFor(700);
    EXPECT_EQ(game.captionAlpha(), 0) << "a second visit has no first caption";
}

// The vase's two smash sites and the hammer's second use (the kitchen door's planks).
TEST(Prelobby, TheHammerLeavesOnlyAfterTheKitchenDoorHadIt) {
    // There are two smash sites (the close-up and the prelobby itself), each with the kitchen
    // planks on or off. That gives four cases, each in a fresh game.
    struct Case {
        const char* name;
        bool fromCloseUp;
        bool planksOff;
    };
    for (const Case c : {Case{"close-up, planks on", true, false}, Case{"close-up, planks off", true, true},
                         Case{"prelobby, planks on", false, false}, Case{"prelobby, planks off", false, true}}) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        // Because the first visit is marked done, the 700 ms wait after arriving in the prelobby
        // can only show the smash caption.
        CProgress::SETBOOL("prelobby_first", true);
        // kitchenPlanksRemoved at 1 is the state in which the hammer leaves the inventory after
        // the smash.
        if (c.planksOff) CProgress::SETVAL(key::kitchenPlanksRemoved, 1);
        game.giveItem(item::hammer);
        if (c.fromCloseUp) {
            ASSERT_TRUE(game.gotoScene(scene::PrelobbyVase));
            game.dropItem(item::hammer, "scene/inVase_link");
            game.settleSceneChange();
            EXPECT_NE(game.captionText(), text("prelobby5")) << "shown 600 ms after arrival";
            game.runFor(700);
        } else {
            ASSERT_TRUE(game.gotoScene(scene::Prelobby));
            game.dropItem(item::hammer, "scene/FS_prelobbyVase/vase_link");
            // In the prelobby the smash happens in place: the vase clip is at frame 2 and no scene
            // change follows.
            EXPECT_EQ(movieClip(game, "scene/FS_prelobbyVase")->currentFrame(), 2);
        }
        EXPECT_EQ(game.currentScene(), scene::Prelobby);
        EXPECT_EQ(game.captionText(), text("prelobby5"));
        // The hammer stays exactly when the planks are still on. For example, "prelobby, planks
        // off" expects hasItem false.
        EXPECT_EQ(game.hasItem(item::hammer), !c.planksOff);
        EXPECT_EQ(game.progressFrame(key::prelobbyVase), 2);
        EXPECT_TRUE(game.hintRetired(19));
        // Never told again.
        ASSERT_TRUE(game.gotoScene(scene::Lobby));
        ASSERT_TRUE(game.gotoScene(scene::Prelobby));
        game.runFor(700);
        EXPECT_EQ(game.captionAlpha(), 0) << "the smashed vase is told about once";
    }
}

TEST(Prelobby, TheLobbyLinksAndTheStudyDoorLockedUntilTheStudyWasReached) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Lobby));
    // The way back from the lobby is the prelobby.
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Prelobby));
    const std::vector<std::pair<const char*, const char*>> links{
        {"scene/bookcaseHallway_link", scene::Hallway},
        {"scene/landing_link", scene::Landing},
        {"scene/FS_safeLink/safe_link", scene::Safe},
        {"scene/prelobby_link", scene::Prelobby},
    };
    // Each link is checked from the lobby and then settled, so the loop goes back to the lobby
    // before the next one.
    for (const auto& [hotspot, target] : links) {
        SCOPED_TRACE(hotspot);
        ASSERT_TRUE(game.gotoScene(scene::Lobby));
        game.click(hotspot);
        EXPECT_EQ(game.requestedScene(), target);
        game.settleSceneChange();
    }
    // Clicking the safe link also writes this trace line.
    EXPECT_TRUE(game.traced("safe clicked "));
    ASSERT_TRUE(game.gotoScene(scene::Lobby));
    // With the study door at its first frame, the click only speaks (lobby2) and the request stays
    // on the lobby.
    game.click("scene/FS_studyDoor/studyDoor_link");
    EXPECT_EQ(game.captionText(), text("lobby2"));
    EXPECT_EQ(game.requestedScene(), scene::Lobby);
    // The safe's picture follows what the safe close-up stored.
    CProgress::SETFRAME(key::safeLink, 3, false);
    // Study door frame 2 is the state in which its link leads into the study.
    CProgress::SETFRAME(key::studyDoor, 2, false);
    // The prelobby and back builds the lobby again from the frames just written.
    ASSERT_TRUE(game.gotoScene(scene::Prelobby));
    ASSERT_TRUE(game.gotoScene(scene::Lobby));
    EXPECT_EQ(movieClip(game, "scene/FS_safeLink")->currentFrame(), 3);
    game.click("scene/FS_studyDoor/studyDoor_link");
    EXPECT_EQ(game.requestedScene(), scene::Study);
}

TEST(Prelobby, TheLobbyShowsItsLight) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // The first visit is marked done, so the lobby starts with no first-visit caption.
    CProgress::SETBOOL("lobby_first", true);
    ASSERT_TRUE(game.gotoScene(scene::Lobby));
    game.runFor(500);
    // The current scene is cast to kit::Location to reach its effects. A null result stops the
    // test at the next line.
    const auto lobby = std::dynamic_pointer_cast<kit::Location>(CG::scenes->m_CurrentScene);
    ASSERT_NE(lobby, nullptr);
    // An empty list would let the loop below pass without checking anything, so it is asserted
    // non-empty first.
    ASSERT_FALSE(lobby->sceneEffects().lights().empty());
    for (const auto& light : lobby->sceneEffects().lights()) EXPECT_TRUE(game.drawn(*light));
    // Keeps an image of the lit lobby under the name "lobby".
    game.keepScreenshot("lobby");
}
