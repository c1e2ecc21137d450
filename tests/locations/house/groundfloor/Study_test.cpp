// The study, its lamp switch and the bureau, played on the demo data from the lobby.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/CProgress.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

using testsupport::GameHarness;
using namespace groundfloor;
using namespace house;

namespace {

// Path prefix of the bureau drawer clip. The drawer link, the flashlight and the nested frame link
// are all reached by appending a child name to it.
const char* const kDrawer = "scene/FS_bureauDrawer";

// Builds the ordered study steps. Each Step pairs a name with an action lambda and a second lambda
// of checks on the state that action left. Every action begins with its own gotoScene, but items
// and stored progress carry over from step to step. The drawer step needs the bureau key that the
// papers step hands out, so the order cannot change.
std::vector<Step> walk() {
    return {
        {"study reached from above", [](GameHarness& game) { ASSERT_TRUE(game.gotoScene(scene::Study)); },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame(key::studyDoor), 2); }},
        {"lamp switched",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Study));
             // The drag keeps x at 0 and moves y from 5 to 70, a straight downward pull through
             // five points.
             game.drag("scene/lamp_switch", {{0, 5}, {0, 20}, {0, 40}, {0, 60}, {0, 70}});
             game.runFrames(8);
             EXPECT_TRUE(played(game, "lightswitch"));
         },
         [](GameHarness& game) {
             // One pull moves the lamp key and its mask key to stored frame 2 together;
             // TheLampTogglesBackOnTheNextPull shows a second pull returns both to 1.
             EXPECT_EQ(game.progressFrame(key::studyLamp), 2);
             EXPECT_EQ(game.progressFrame(key::studyLampMask), 2);
         }},
        {"papers to the bureau key",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Study));
             game.click("scene/bureau_link");
             game.settleSceneChange();
             // Asserted rather than expected, because every later click in this step addresses
             // children of FS_bureauPaper, which only exist in the bureau scene.
             ASSERT_EQ(game.currentScene(), scene::StudyBureau);
             // The shelf link is clicked twice before the letter. After this sequence the check
             // expects FS_bureauPaper at stored frame 4.
             game.click("scene/FS_bureauPaper/shelf_link");
             game.click("scene/FS_bureauPaper/shelf_link");
             game.click("scene/FS_bureauPaper/letter_link");
             game.click("scene/FS_bureauPaper/bureauKey");
         },
         [](GameHarness& game) {
             // Bureau objects are looked up by their plain clip name, while the lamp uses key::
             // constants.
             EXPECT_EQ(game.progressFrame("FS_bureauPaper"), 4);
             EXPECT_TRUE(game.hasItem(item::bureauKey));
             EXPECT_TRUE(game.hintRetired(87));
         }},
        {"drawer unlocked",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::StudyBureau));
             // This first click comes before the key is used, so the drawer is still locked and
             // its stored frame must stay at 1.
             game.click(std::string(kDrawer) + "/drawer_link");
             EXPECT_EQ(game.progressFrame("FS_bureauDrawer"), 1) << "a click on the locked drawer does nothing";
             // Dropping the key onto the drawer link moves the drawer clip to frame 2 at once and
             // plays the unlock sound.
             game.dropItem(item::bureauKey, std::string(kDrawer) + "/drawer_link");
             EXPECT_EQ(movieClip(game, kDrawer)->currentFrame(), 2);
             EXPECT_TRUE(played(game, "unlock_small"));
             // Left while the key turns.
             ASSERT_TRUE(game.gotoScene(scene::Study));
         },
         [](GameHarness& game) {
             // Frame 3 is expected here, although the clip was only at frame 2 when the scene was
             // left, so the stored state does not wait for the key animation to end.
             EXPECT_EQ(game.progressFrame("FS_bureauDrawer"), 3);
             EXPECT_FALSE(game.hasItem(item::bureauKey));
         }},
        {"drawer opened, flashlight taken, frame slid",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::StudyBureau));
             // The drawer was left at stored frame 3 by the previous step, so this click now opens
             // it instead of doing nothing.
             game.click(std::string(kDrawer) + "/drawer_link");
             EXPECT_TRUE(played(game, "generic_drawer_open"));
             game.click(std::string(kDrawer) + "/flashlight");
             game.click(std::string(kDrawer) + "/FS_bureauFrame/frame_link");
             EXPECT_TRUE(played(game, "frame_slide"));
             // Gives the frame slide a second to run before the checks expect FS_bureauFrame at
             // frame 3.
             game.runFor(1000);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_bureauDrawer"), 4);
             EXPECT_EQ(game.progressFrame("FS_bureauFrame"), 3);
             EXPECT_TRUE(game.hasItem(item::flashlight));
             EXPECT_TRUE(game.hintRetired(88));
             EXPECT_TRUE(game.hintRetired(89));
         }},
        {"journal page 13",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::StudyBureau));
             game.click("scene/FS_bureauPullBook/book_link");
             EXPECT_TRUE(played(game, "book_out_study"));
             game.click("scene/FS_bureauTableBook/book_link");
             EXPECT_TRUE(played(game, "open_book"));
             game.click("scene/FS_bureauTableBook/journal_link");
             // The journal page is read from kit, not from the harness.
             EXPECT_EQ(kit::lastJournalPage(), 13);
         },
         [](GameHarness& game) {
             EXPECT_EQ(game.progressFrame("FS_bureauPullBook"), 2);
             EXPECT_EQ(game.progressFrame("FS_bureauTableBook"), 2);
         }},
    };
}

} // namespace

// Hands other groundfloor code a fresh copy of the same study steps on each call.
std::vector<Step> groundfloor::studyWalk() { return walk(); }

TEST(Study, TheLampTheBureauKeyTheDrawerAndTheJournal) { playThrough(walk()); }

// The same steps go to resumeAfterEachStep under the label "study".
TEST(Study, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("study", walk()); }

// Starts from a fresh boot, not from the walk. In the lobby, the first click on the study door
// only shows caption lobby2. Once the study has been visited, the same click at the end requests
// the Study scene.
TEST(Study, ItsFirstBuildUnlocksTheLobbyDoorAndItsLinks) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Lobby));
    game.click("scene/FS_studyDoor/studyDoor_link");
    EXPECT_EQ(game.captionText(), text("lobby2"));
    ASSERT_TRUE(game.gotoScene(scene::Study));
    // The backlink holds the scene you came from: Lobby after the jump to the study, then Study
    // after the tree link.
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Lobby));
    game.click("scene/boxes_link");
    EXPECT_EQ(game.captionText(), text("study1"));
    game.click("scene/tree_link");
    // A link click only requests the change, so currentScene shows StudyTree only after the change
    // has settled.
    game.settleSceneChange();
    EXPECT_EQ(game.currentScene(), scene::StudyTree);
    EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Study));
    ASSERT_TRUE(game.gotoScene(scene::Lobby));
    game.click("scene/FS_studyDoor/studyDoor_link");
    EXPECT_EQ(game.requestedScene(), scene::Study);
    game.settleSceneChange();

    // The bureau: its first caption, and the magnifying glass with its arm.
    ASSERT_TRUE(game.gotoScene(scene::StudyBureau));
    // On entry, the magnifier and its topGlass child are both stopped. The bureau's caption study3
    // is expected only after 700 ms have run.
    EXPECT_FALSE(movieClip(game, "scene/magAnim")->isPlaying());
    EXPECT_FALSE(movieClip(game, "scene/magAnim/topGlass")->isPlaying());
    game.runFor(700);
    EXPECT_EQ(game.captionText(), text("study3"));
    // Clicking the magnifier link starts both clips and plays the squeak sound.
    game.click("scene/mag_link");
    EXPECT_TRUE(movieClip(game, "scene/magAnim")->isPlaying());
    EXPECT_TRUE(movieClip(game, "scene/magAnim/topGlass")->isPlaying());
    EXPECT_TRUE(played(game, "magnify_sqeak"));
}

TEST(Study, TheLampTogglesBackOnTheNextPull) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Study));
    // The pull runs down to y 80, comes back up to 60 and ends at 75. All six points form one
    // drag, so the lamp must toggle only once.
    const std::vector<std::pair<double, double>> pull{{0, 5}, {0, 30}, {0, 60}, {0, 80}, {0, 60}, {0, 75}};
    game.drag("scene/lamp_switch", pull);
    EXPECT_EQ(game.progressFrame(key::studyLamp), 2) << "one toggle for the whole pull";
    game.runFrames(8);
    // After eight frames, the switch clip sits at y 100, whatever point the drag ended on.
    EXPECT_DOUBLE_EQ(movieClip(game, "scene/lamp_switch")->y(), 100);
    // The same pull a second time returns the lamp and its mask to stored frame 1.
    game.drag("scene/lamp_switch", pull);
    EXPECT_EQ(game.progressFrame(key::studyLamp), 1);
    EXPECT_EQ(game.progressFrame(key::studyLampMask), 1);
}
