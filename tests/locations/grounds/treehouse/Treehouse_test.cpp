// The treehouse played on the demo data from the calmed beehives: the umbrella, journal page 10,
// the toy planes, and the telescope blurred until its lens is fitted.
#include "framework/CBacklink.h"
#include "framework/dialogs/CHintManager.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/treehouse/CTreehousePlane.h"
#include "locations/grounds/treehouse/CTreehouse_scene.h"
#include "platform/flash/display/MovieClip.h"
#include "tests/locations/grounds/beehives/BeehivesSteps.h"

#include <cmath>

using testsupport::GameHarness;
using namespace garden_test;
using namespace beehives_test;
using namespace grounds;

namespace {

// Used twice in the lens step: as the drop target for the refused umbrella and then the lens, and
// afterwards to check through find that the hotspot has gone.
const char* const kLensLink = "scene/FS_scopeLens/lense_link";
// Clicked while the view is blurred to get its caption; once the lens is in, find returning null
// on it shows the blur hotspot was removed, and the last two steps check that it stays removed.
const char* const kBlurLink = "scene/FS_lensLook/blur_link";

// The smoke has driven the bees off.
void beesGoneEarlier(GameHarness& game) {
    // Every test in this file starts here, whether after a fresh boot or, in the walk, at its
    // first step, so none of them replays the beehive steps.
    greenhouseOpenedEarlier(game);
    game.seedFrame(key::firePit, 5);
}

// Returns null when the current scene is not the treehouse, so callers assert on the result before
// reading swing(). Any n other than 1 picks the second plane.
std::shared_ptr<CTreehousePlane> plane(int n) {
    const auto treehouse = currentScene<CTreehouse_scene>();
    if (!treehouse) return nullptr;
    return n == 1 ? treehouse->m_pPlane1 : treehouse->m_pPlane2;
}

// A point at `degrees` about the plane's pivot, `radius` away, in its coordinates at the press.
std::pair<double, double> around(double degrees, double radius = 120) {
    // Converted to radians. Display y grows downward, so 90 degrees gives (0, 120), straight below
    // the pivot, and 115 gives about (-50.7, 108.8), 25 degrees further round.
    const double a = degrees * 3.14159265358979323846 / 180;
    return {radius * std::cos(a), radius * std::sin(a)};
}

// The same list drives both the play-through and the restart test below, so each check must hold
// right after its action and also after the game is started again from the save.
std::vector<Step> treehouseWalk() {
    return {
        {"the treehouse entered from the calmed hives",
         [](GameHarness& game) {
             // The treehouse is entered through the beehives' link, so its backlink is expected to
             // lead back there.
             beesGoneEarlier(game);
             ASSERT_TRUE(game.gotoScene(scene::Beehives));
             follow(game, "scene/treehouse_link", scene::Treehouse);
             EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Beehives));
             game.click("scene/window_link");
             EXPECT_EQ(game.captionText(), text("treehouse2"));
         },
         [](GameHarness& game) { EXPECT_EQ(game.currentScene(), scene::Treehouse); }},
        {"the umbrella taken and journal page 10 read",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Treehouse));
             // Checked before the clicks so that the retirement found by the check shows it came
             // from this step.
             EXPECT_FALSE(game.hintRetired(68));
             game.click("scene/umbrella");
             // Cleared first so that lastJournalPage reports the page opened by this click, not
             // one left from earlier.
             kit::clearJournalPages();
             game.click("scene/journal_link");
             EXPECT_EQ(kit::lastJournalPage(), 10);
             // Two frames let the page reach the screen before journalPage reads it.
             game.runFrames(2);
             EXPECT_EQ(game.journalPage(), 10) << "the page is on screen";
             ASSERT_TRUE(game.gotoScene(scene::Treehouse)); // the page closes with the scene
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::umbrella));
             EXPECT_TRUE(game.hintRetired(68));
             // Entering the scene again checks that the umbrella stays hidden in a fresh visit,
             // not only in the visit that took it.
             ASSERT_TRUE(game.gotoScene(scene::Treehouse));
             EXPECT_FALSE(movieClip(game, "scene/umbrella")->visible()) << "taken for good";
         }},
        {"a plane pushed swings and settles",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Treehouse));
             const auto clip = movieClip(game, "scene/plane2");
             // The plane must start at rest, or the expected 25 degrees below would mean nothing.
             ASSERT_DOUBLE_EQ(clip->rotation(), 0);
             // Pressed straight below its pivot and held 25 degrees round for a few frames.
             game.drag("scene/plane2", {around(90), around(115), around(115), around(115), around(115)});
             // The drag is a press at 90 degrees and four moves held at 115, so the plane should
             // be let go at about 25 degrees, which is 115 - 90.
             ASSERT_NE(plane(2), nullptr);
             EXPECT_TRUE(plane(2)->swing().swinging);
             EXPECT_NEAR(plane(2)->swing().rotate, 25, 1.5) << "from where it was let go";
             // 10 frames in, a screenshot catches the swing; after 70 more, 80 in all, it must
             // have died down to under 0.4 degrees either way.
             game.runFrames(10);
             game.keepScreenshot("treehouse-plane-swinging");
             game.runFrames(70);
             EXPECT_FALSE(plane(2)->swing().swinging);
             EXPECT_LT(std::abs(clip->rotation()), 0.4) << "back at rest";
             EXPECT_DOUBLE_EQ(movieClip(game, "scene/plane1")->rotation(), 0) << "the other plane untouched";
         },
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Treehouse));
             // A new visit finds the plane at rest, so the swing is not kept in the save.
             EXPECT_DOUBLE_EQ(movieClip(game, "scene/plane2")->rotation(), 0);
         }},
        {"the view through the telescope blurred",
         [](GameHarness& game) {
             ASSERT_TRUE(game.gotoScene(scene::Treehouse));
             follow(game, "scene/scope_link", scene::ScopeLook);
             EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Treehouse));
             game.click(kBlurLink);
             EXPECT_EQ(game.captionText(), text("treehouse1"));
             game.keepScreenshot("telescope-view-blurred");
         },
         [](GameHarness& game) {
             // Lens-look frame 1 goes with the blurred view; hint 78 stays open until the sharp
             // view is seen in a later step.
             EXPECT_EQ(game.progressFrame(key::lensLook), 1);
             EXPECT_FALSE(game.hintRetired(78));
         }},
        {"the lens fitted",
         [](GameHarness& game) {
             game.giveItem(item::telescopeLens); // from the hole in the specimen room
             ASSERT_TRUE(game.gotoScene(scene::Treehouse));
             follow(game, "scene/FS_sceneScopeLense/lens_link", scene::ScopeLens);
             EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(scene::Treehouse));
             // The umbrella goes first to show that a wrong item is refused and leaves the lens
             // progress on frame 1.
             game.dropItem(item::umbrella, kLensLink);
             EXPECT_TRUE(game.hasItem(item::umbrella)) << "refused";
             EXPECT_EQ(game.progressFrame(key::scopeLens), 1);
             // The right item plays the insert sound, retires hint 77, moves the lens clip to
             // frame 2 and removes its hotspot.
             game.dropItem(item::telescopeLens, kLensLink);
             EXPECT_TRUE(played(game, "insert_lens"));
             EXPECT_TRUE(game.hintRetired(77));
             EXPECT_EQ(movieClip(game, "scene/FS_scopeLens")->currentFrame(), 2);
             EXPECT_EQ(game.find(kLensLink), nullptr);
         },
         [](GameHarness& game) {
             // All three keys the lens touches must reach frame 2; SCOPED_TRACE names the key that
             // fails.
             for (const char* key : {key::scopeLens, key::sceneScopeLense, key::lensLook}) {
                 SCOPED_TRACE(key);
                 EXPECT_EQ(game.progressFrame(key), 2);
             }
             EXPECT_FALSE(game.hasItem(item::telescopeLens));
         }},
        {"the view sharp",
         [](GameHarness& game) {
             // Every earlier hint done, so the sharp view is the hint button's current step.
             for (int n = 1; n < 78; ++n)
                 if (!game.hintRetired(n)) CG::hintManager->setHintState(n);
             // Retiring every open hint below 78 must leave 78 as the next one; asserted so that
             // the 79 checked later shows the sharp view itself moved it on.
             ASSERT_EQ(CG::hintManager->m_nNextHint, 78);
             ASSERT_TRUE(game.gotoScene(scene::Treehouse));
             // The treehouse's scope clip already shows frame 2 before the view is opened.
             EXPECT_EQ(movieClip(game, "scene/FS_sceneScopeLense")->currentFrame(), 2);
             follow(game, "scene/scope_link", scene::ScopeLook);
             EXPECT_EQ(movieClip(game, "scene/FS_lensLook")->currentFrame(), 2);
             EXPECT_EQ(game.find(kBlurLink), nullptr);
             EXPECT_EQ(CG::hintManager->m_nNextHint, 79) << "on to the next step";
             game.keepScreenshot("telescope-view-sharp");
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hintRetired(78));
             EXPECT_EQ(CG::hintManager->m_nNextHint, 79);
         }},
        // Seeing it again retires nothing more, and the current hint stays where it is, also in the
        // save a game started again reads.
        {"the sharp view seen again", [](GameHarness& game) { ASSERT_TRUE(game.gotoScene(scene::ScopeLook)); },
         [](GameHarness& game) {
             // The action only reopens the view; these checks must also hold after a restart reads
             // the save.
             EXPECT_TRUE(game.hintRetired(78));
             EXPECT_EQ(CG::hintManager->m_nNextHint, 79) << "the current hint stays where it is";
             EXPECT_EQ(game.find(kBlurLink), nullptr);
         }},
    };
}

} // namespace

// Runs the shared step list straight through on one game.
TEST(Treehouse, TheUmbrellaThePlanesAndTheLensFromTheCalmedHives) { groundfloor::playThrough(treehouseWalk()); }

TEST(Treehouse, AGameStartedAgainAfterAnyStepResumesWhereItWas) {
    // Uses the same steps as above, under the name passed alongside them.
    groundfloor::resumeAfterEachStep("treehouse", treehouseWalk());
}

// The plane is turned in its own turning coordinates, so it follows the pointer: held still away
// from where it was pressed, it turns that far once, not again every frame.
TEST(Treehouse, AHeldPlaneFollowsThePointerAndIsLetGoPastItsLimit) {
    // letGo says whether holding this far round takes the plane past its limit, so that it swings
    // away while the pointer is still down.
    struct Case {
        int plane;
        double heldAt; // degrees round from the press
        bool letGo;
    };
    // Plane 1 is let go at 40 degrees while plane 2 still follows at 40 and is only let go at -70,
    // so the two planes' limits differ; e.g. {1, 40, true} presses at 90 degrees and holds at 130.
    const Case cases[] = {{1, 20, false}, {2, 20, false}, {1, 40, true}, {2, 40, false}, {2, -70, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plane) + " " + std::to_string(c.heldAt));
        // A fresh game for each case, so one plane's swing cannot carry into the next.
        GameHarness game;
        ASSERT_TRUE(game.boot());
        beesGoneEarlier(game);
        ASSERT_TRUE(game.gotoScene(scene::Treehouse));
        const std::string path = "scene/plane" + std::to_string(c.plane);
        const auto clip = movieClip(game, path);
        // Press below the pivot, then hold the pointer still where the plane should turn to.
        const auto [px, py] = around(90);
        const auto [hx, hy] = around(90 + c.heldAt);
        // Both points are turned into stage coordinates before the press, while the clip is still
        // unturned, so they match the plane's own coordinates at the press.
        const flash::geom::Point press = clip->localToGlobal({px, py});
        const flash::geom::Point held = clip->localToGlobal({hx, hy});
        game.pressAt(press.x, press.y);
        // Six identical moves: any turning applied again each frame would build up far past the
        // 1-degree tolerance, e.g. 20 degrees twice is already 40.
        for (int i = 0; i < 6; ++i) game.moveTo(held.x, held.y);
        const auto p = plane(c.plane);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->swing().swinging, c.letGo);
        EXPECT_EQ(p->swing().dragging, !c.letGo);
        if (!c.letGo) {
            // Rotation is only compared while the plane is held; a plane already let go has moved
            // on with its swing.
            EXPECT_NEAR(clip->rotation(), c.heldAt, 1.0);
        }
        // Whether it was let go early or not, releasing leaves the plane swinging and no longer
        // dragged.
        game.releaseAt(held.x, held.y);
        EXPECT_TRUE(p->swing().swinging);
        EXPECT_FALSE(p->swing().dragging);
    }
}

TEST(Treehouse, PaleDustDriftsDownInTheTreehouse) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    beesGoneEarlier(game);
    ASSERT_TRUE(game.gotoScene(scene::Treehouse));
    const auto& effects = currentScene()->sceneEffects();
    // Exactly one dust effect, with this colour and gravity and a dust-map bitmap loaded.
    ASSERT_EQ(effects.dust().size(), 1u);
    const auto& dust = effects.dust()[0];
    EXPECT_EQ(dust->__ColorRGB.getUINT(), 0xFFC8C8FFu);
    EXPECT_DOUBLE_EQ(dust->__GravityAmt, 0.7);
    EXPECT_NE(dust->m_pDustMapBMD, nullptr);
    // The dust runs before the screenshot, so the motes have drifted, and before the warnings are
    // read.
    game.runFor(500);
    game.keepScreenshot("treehouse");
    // The streamed front() is only evaluated when the check fails, so it is never called on an
    // empty list.
    EXPECT_TRUE(game.warnings().empty()) << game.warnings().front();
}
