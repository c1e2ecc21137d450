// The conservatory, the sofa and the broken window, played on the demo data from the hallway.
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Journal.h"
#include "framework/kit/Location.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

#include <filesystem>
#include <iostream>

using testsupport::GameHarness;
using namespace groundfloor;
using namespace house;

namespace {

// The broken-glass clip in the window close-up; every shard, the glass-area hotspot and the shears
// hang below it.
const char* const kGlass = "scene/FS_brokenGlass";
// The cushion clip on the sofa close-up: frame 1 is in place, 2 is pulled with the superglue
// showing, and 3 shows the journal page.
const char* const kCushion = "scene/FS_sofaCushion";

// Shards are numbered 1 to 5. For example, shard(3) is "scene/FS_brokenGlass/shard3", shardLink(3)
// adds "/shard_link", and blood(3) is ".../shard3/img/FS_glassBlood3".
std::string shard(int i) { return std::string(kGlass) + "/shard" + std::to_string(i); }
std::string shardLink(int i) { return shard(i) + "/shard_link"; }
std::string blood(int i) { return shard(i) + "/img/FS_glassBlood" + std::to_string(i); }

// In these checks a clip's frame stands for its state: 1 is at rest or in place for shards,
// leaves, blood and the cushion.
int frameOf(GameHarness& game, const std::string& path) { return movieClip(game, path)->currentFrame(); }

// Opens a close-up from the conservatory by its hotspot.
void openFromRoom(GameHarness& game, const std::string& hotspot, const std::string& closeUp) {
    // The helper enters the room directly rather than by walking. A failed ASSERT here returns
    // from this helper alone, so the calling step goes on with its next line.
    ASSERT_TRUE(game.gotoScene(scene::Conservatory));
    game.click(hotspot);
    // A click only requests the close-up. settleSceneChange carries the change out, so the current
    // scene is checked only after it.
    EXPECT_EQ(game.requestedScene(), closeUp);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), closeUp);
}

// Each step pairs an action with a check of what it leaves behind. The steps build on one another
// in order: the glue must be gone before the page shows at once, and the gloves must have pulled
// shards before the last ones come out.
std::vector<Step> walk() {
    return {
        {"in from the hallway, the plants sway",
         [](GameHarness& game) {
             // The room is reached through the hallway's link, so the scene change runs as it
             // would for a player.
             ASSERT_TRUE(game.gotoScene(scene::Hallway));
             game.click("scene/conservatory_link");
             game.settleSceneChange();
             ASSERT_EQ(game.currentScene(), scene::Conservatory);
             // Each of the three leaves rests at frame 1, plays when its link is clicked, and is
             // back at frame 1 after 400 ms.
             for (int i = 1; i <= 3; ++i) {
                 const std::string anim = "scene/leafAnim" + std::to_string(i);
                 EXPECT_EQ(frameOf(game, anim), 1) << "still until touched";
                 game.click("scene/leaf" + std::to_string(i) + "_link");
                 EXPECT_GT(frameOf(game, anim), 1);
                 EXPECT_TRUE(played(game, "leaf" + std::to_string(i)));
                 game.runFor(400);
                 EXPECT_EQ(frameOf(game, anim), 1) << "and comes to rest";
             }
         },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame(key::consWindow), 1); }},
        {"superglue from under the cushion",
         [](GameHarness& game) {
             // While the glue is still under the cushion, the sofa's info hotspot says conserv2. A
             // later test shows this caption is silent only once the glue is taken and the cushion
             // is pulled.
             openFromRoom(game, "scene/FS_sofa/sofa_link", scene::Sofa);
             game.click("scene/sofaInfo_link");
             EXPECT_EQ(game.captionText(), text("conserv2"));
             // Pulling the cushion shows the glue at frame 2. Hint 11 stays open until the glue
             // itself is clicked.
             game.click(std::string(kCushion) + "/cushion_link");
             EXPECT_TRUE(played(game, "pull_cushion"));
             EXPECT_EQ(frameOf(game, kCushion), 2);
             EXPECT_FALSE(game.hintRetired(11));
             game.click(std::string(kCushion) + "/superglue");
             EXPECT_TRUE(game.traced("glue clicked"));
             EXPECT_EQ(frameOf(game, kCushion), 3) << "the journal page under the glue";
         },
         [](GameHarness& game) {
             // The check expects the glue to be in the inventory, its flag stored and hint 11
             // retired. The cushion's frame is not stored, so it is back at 1 on the next visit.
             EXPECT_TRUE(game.hasItem(item::superglue));
             EXPECT_TRUE(game.progressFlag("superglue_collected"));
             EXPECT_TRUE(game.hintRetired(11));
             ASSERT_TRUE(game.gotoScene(scene::Sofa));
             EXPECT_EQ(frameOf(game, kCushion), 1) << "the cushion is back in place at every visit";
         }},
        {"journal page 3 under the cushion",
         [](GameHarness& game) {
             // With the superglue flag already set, pulling the cushion skips frame 2 and goes
             // straight to the page.
             openFromRoom(game, "scene/FS_sofa/sofa_link", scene::Sofa);
             game.click(std::string(kCushion) + "/cushion_link");
             EXPECT_EQ(frameOf(game, kCushion), 3) << "the glue is gone, so the page shows at once";
             // The kit's journal record is cleared first, so lastJournalPage reflects only this
             // click.
             kit::clearJournalPages();
             game.click(std::string(kCushion) + "/journal_link");
             EXPECT_EQ(kit::lastJournalPage(), 3);
             // The game's journal shows the page only after two frames, while the kit records it
             // at once.
             game.runFrames(2);
             EXPECT_EQ(game.journalPage(), 3);
         },
         [](GameHarness& game) { EXPECT_EQ(game.progressFrame("FS_sofaCushion"), 1) << "never stored"; }},
        {"bare hands on the glass",
         [](GameHarness& game) {
             // Bare-hand touches count up whichever hotspot takes them. Touches 1, 2 and 3 say
             // conserv1, conserv3 and conserv4, as touchCaption maps them.
             openFromRoom(game, "scene/FS_consWindow/window_link", scene::Window);
             // The glass area and any shard cut alike.
             const std::vector<std::pair<std::string, const char*>> touches{
                 {std::string(kGlass) + "/hitShears_link", "conserv1"},
                 {shardLink(2), "conserv3"},
                 {std::string(kGlass) + "/hitShears_link", "conserv4"},
             };
             for (const auto& [hotspot, caption] : touches) {
                 game.click(hotspot);
                 EXPECT_EQ(game.captionText(), text(caption)) << hotspot;
             }
             // Blood does not go on the shard that was touched. Touch 2 bloodies shard 1 and touch
             // 3 bloodies shard 2, even though shard 2 was the second one touched, so shard 3
             // stays clean.
             EXPECT_EQ(frameOf(game, blood(1)), 2) << "the second touch bloodies the first shard";
             EXPECT_EQ(frameOf(game, blood(2)), 2);
             EXPECT_EQ(frameOf(game, blood(3)), 1);
             // Bare hands never pull: every shard stays at frame 1.
             for (int i = 1; i <= 5; ++i) EXPECT_EQ(frameOf(game, shard(i)), 1) << "no shard moves";
         },
         [](GameHarness& game) {
             // Both stored counters stand at 3 after three touches: touchGlass has not wrapped
             // yet, and glassblood counts every touch.
             EXPECT_EQ(game.progressNumber("touchGlass"), 3);
             EXPECT_EQ(game.progressNumber("glassblood"), 3);
             EXPECT_EQ(game.progressFrame("FS_glassBlood1"), 2);
             EXPECT_EQ(game.progressFrame("FS_glassBlood2"), 2);
             ASSERT_TRUE(game.gotoScene(scene::Window));
             EXPECT_EQ(frameOf(game, blood(2)), 2) << "the blood is still there";
             EXPECT_EQ(frameOf(game, blood(3)), 1);
         }},
        {"gloves on the third shard, then on the glass, left while it comes out",
         [](GameHarness& game) {
             // The gloves are given directly, without the garden steps.
             game.giveItem(item::gardenGloves); // from the garden
             openFromRoom(game, "scene/FS_consWindow/window_link", scene::Window);
             // The shard's clip goes to frame 2, the pull, while its stored frame is set to 3
             // (out) at once. Leaving mid-pull therefore still finds it out.
             game.dropItem(item::gardenGloves, shardLink(3));
             EXPECT_EQ(frameOf(game, shard(3)), 2) << "pulled out";
             EXPECT_EQ(game.progressFrame("shard3"), 3) << "stored out at once";
             EXPECT_TRUE(played(game, "pull_glass1"));
             // Gloves on the glass area pull the first shard still in place, here shard 1. The
             // second pull plays pull_glass2.
             game.dropItem(item::gardenGloves, std::string(kGlass) + "/hitShears_link");
             EXPECT_EQ(frameOf(game, shard(1)), 2) << "the glass area pulls the first shard in place";
             EXPECT_TRUE(played(game, "pull_glass2"));
             EXPECT_TRUE(game.hasItem(item::gardenGloves));
             // The room is left at once, while shards 1 and 3 are still mid-pull.
             ASSERT_TRUE(game.gotoScene(scene::Conservatory));
         },
         [](GameHarness& game) {
             EXPECT_TRUE(game.hasItem(item::gardenGloves));
             EXPECT_EQ(game.progressFrame("shard3"), 3);
             // Shard 1 is only required not to be in place, since it was left mid-pull.
             EXPECT_NE(game.progressFrame("shard1"), 1);
             // The value 2 is the stored pull-sound rotation after two pulls, not a count of
             // shards out.
             EXPECT_EQ(game.progressNumber("takeOutGlass"), 2);
             EXPECT_EQ(game.progressFrame(key::brokenGlass), 1);
             ASSERT_TRUE(game.gotoScene(scene::Window));
             // On return, after a second, both pulled shards stand at frame 3 and shard 1's link
             // is gone. Shard 2 was never pulled.
             game.runFor(1000);
             EXPECT_EQ(frameOf(game, shard(1)), 3);
             EXPECT_EQ(frameOf(game, shard(3)), 3);
             EXPECT_EQ(game.find(shardLink(1)), nullptr);
             EXPECT_EQ(frameOf(game, shard(2)), 1);
         }},
        {"the last shards, left while the last comes out",
         [](GameHarness& game) {
             // The rotation runs on: shard 2 plays pull_glass3 and stores 0. Shards 4 and 5 then
             // leave the count at 2, which the check below reads.
             openFromRoom(game, "scene/FS_consWindow/window_link", scene::Window);
             game.dropItem(item::gardenGloves, shardLink(2));
             EXPECT_TRUE(played(game, "pull_glass3"));
             EXPECT_EQ(game.progressNumber("takeOutGlass"), 0);
             game.dropItem(item::gardenGloves, shardLink(4));
             EXPECT_TRUE(game.hasItem(item::gardenGloves)) << "one shard still in place";
             // Hint 27 stays open until the last shard is pulled.
             EXPECT_FALSE(game.hintRetired(27));
             game.dropItem(item::gardenGloves, shardLink(5));
             // The fifth pull empties the window. The gloves leave at its start, hint 27 is
             // retired, and both consWindow and brokenGlass are stored as 2.
             EXPECT_TRUE(game.traced("ALL SHARDS GONE!!! "));
             EXPECT_FALSE(game.hasItem(item::gardenGloves)) << "gone as the last pull starts";
             EXPECT_TRUE(game.hintRetired(27));
             EXPECT_EQ(game.progressFrame(key::consWindow), 2);
             EXPECT_EQ(game.progressFrame(key::brokenGlass), 2);
             // The glass clip moves to its shears frame only when the last pull ends. The room is
             // left at once here, and the next step checks that the shears are still there.
             EXPECT_EQ(frameOf(game, kGlass), 1) << "the shears show when the pull ends";
             ASSERT_TRUE(game.gotoScene(scene::Conservatory));
         },
         [](GameHarness& game) {
             EXPECT_FALSE(game.hasItem(item::gardenGloves));
             EXPECT_EQ(game.progressFrame(key::brokenGlass), 2);
             EXPECT_EQ(game.progressFrame(key::consWindow), 2);
             EXPECT_EQ(game.progressNumber("takeOutGlass"), 2) << "pulls 1, 2, 3, then round again to 1, 2";
             ASSERT_TRUE(game.gotoScene(scene::Conservatory));
             // Back in the room, the window clip shows the cleared frame 2.
             EXPECT_EQ(frameOf(game, "scene/FS_consWindow"), 2);
         }},
        {"shears taken",
         [](GameHarness& game) {
             // With brokenGlass at 2, the close-up opens on the shears frame and builds no shards
             // or glass-area hotspot.
             openFromRoom(game, "scene/FS_consWindow/window_link", scene::Window);
             EXPECT_EQ(frameOf(game, kGlass), 2);
             EXPECT_EQ(game.find(shard(1)), nullptr) << "no shards are built any more";
             EXPECT_EQ(game.find(std::string(kGlass) + "/hitShears_link"), nullptr);
             game.click(std::string(kGlass) + "/shears");
         },
         [](GameHarness& game) {
             // The shears go to the inventory with their flag and hint 28, and their clip stays
             // hidden on later visits.
             EXPECT_TRUE(game.hasItem(item::shears));
             EXPECT_TRUE(game.progressFlag("shears_collected"));
             EXPECT_TRUE(game.hintRetired(28));
             ASSERT_TRUE(game.gotoScene(scene::Window));
             EXPECT_FALSE(movieClip(game, std::string(kGlass) + "/shears")->visible()) << "taken for good";
         }},
    };
}

} // namespace

// All steps run in one game, one after another.
TEST(Conservatory, TheSofaAndTheWindowFromTheHallway) { playThrough(walk()); }

// The name "conservatory" is passed with the same steps, so a game can be started again after each
// one and the step's check rerun.
TEST(Conservatory, AGameStartedAgainAfterAnyStepResumesWhereItWas) { resumeAfterEachStep("conservatory", walk()); }

// Staying to watch ends where leaving ends: the shears come out when the last pull is over.
// Regression: the shard's pull animation, disposed with the first state, took its clip with it,
// so no pull ever ended and the shears never came out.
TEST(Conservatory, TheGlovesStaySelectedForEachShardAndTheShearsFollowTheLastPull) {
    // This drives the real inventory bar, with the gloves selected once and clicked on each shard.
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.giveItem(item::gardenGloves);
    game.giveItem(item::superglue);
    // The cellar shows the inventory bar, which clickInventorySlot needs. Slot 0 holds the gloves
    // because they were given first.
    ASSERT_TRUE(game.gotoScene(scene::Cellar)); // shows the inventory bar
    ASSERT_TRUE(game.gotoScene(scene::Window));
    game.clickInventorySlot(0); // the gloves, given first
    ASSERT_EQ(game.selectedItem(), std::optional<std::string>(item::gardenGloves));
    // Shards 5 down to 2 are pulled with the selected gloves, and the selection stays on after
    // each one while shards remain.
    for (int i = 5; i >= 2; --i) {
        SCOPED_TRACE(i);
        game.click(shardLink(i));
        EXPECT_EQ(game.selectedItem(), std::optional<std::string>(item::gardenGloves)) << "kept for the next shard";
    }
    // Shard 1 is still in place, so the glass stays at frame 1 after the pulls finish.
    game.runFor(1000);
    EXPECT_EQ(frameOf(game, kGlass), 1);
    // The last shard goes by the glass area. The gloves leave both the inventory and the selection
    // at once, but the glass waits at frame 1 until a further second of the pull has run.
    game.click(std::string(kGlass) + "/hitShears_link");
    EXPECT_FALSE(game.hasItem(item::gardenGloves));
    EXPECT_FALSE(game.selectedItem().has_value());
    EXPECT_EQ(frameOf(game, kGlass), 1) << "still pulling";
    game.runFor(1000);
    ASSERT_EQ(frameOf(game, kGlass), 2);
    EXPECT_TRUE(movieClip(game, std::string(kGlass) + "/shears")->visible());
    // No gloved pull adds to the bare-hand counter.
    EXPECT_EQ(game.progressNumber("touchGlass"), 0) << "gloved pulls are no touches";
    // Of the two items given, only the superglue is left.
    EXPECT_TRUE(game.inventoryItems() == std::vector<std::string>{item::superglue});
    EXPECT_TRUE(game.warnings().empty()) << ::testing::PrintToString(game.warnings());
}

// Bare hands only ever cut: the captions come round, the blood stops after the fifth shard.
TEST(Conservatory, TouchingTheGlassAgainAndAgainOnlyCutsTheHand) {
    // Touches cycle over all five shards with bare hands, and no shard ever moves.
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Window));
    // The eight captions follow touchCaption: conserv1 once, then conserv3 to conserv6, then round
    // again from conserv3.
    const std::vector<const char*> captions{"conserv1", "conserv3", "conserv4", "conserv5",
                                            "conserv6", "conserv3", "conserv4", "conserv5"};
    for (std::size_t t = 0; t < captions.size(); ++t) {
        SCOPED_TRACE("touch " + std::to_string(t + 1));
        // For t from 0 to 7 the touches land on shards 1, 2, 3, 4, 5, 1, 2, 3.
        game.click(shardLink(1 + static_cast<int>(t % 5)));
        EXPECT_EQ(game.captionText(), text(captions[t]));
    }
    for (int i = 1; i <= 5; ++i) {
        // Touches 2 to 6 bloodied shards 1 to 5. Touches 7 and 8 add no blood, so every shard ends
        // at frame 2.
        EXPECT_EQ(frameOf(game, blood(i)), 2) << "shard " << i;
        EXPECT_EQ(frameOf(game, shard(i)), 1);
        EXPECT_EQ(game.progressFrame("shard" + std::to_string(i)), 1);
    }
    // glassblood counts all eight touches, even after the blood has stopped. touchGlass wraps
    // instead: touch 6 stores 2, so touch 8 leaves 4.
    EXPECT_EQ(game.progressNumber("glassblood"), 8);
    EXPECT_EQ(game.progressNumber("touchGlass"), 4) << "wrapped at the sixth touch";
    EXPECT_EQ(game.progressFrame(key::brokenGlass), 1);
}

// Another item on the glass is the plain click of the hotspot: a cut, and nothing moves.
TEST(Conservatory, TheWrongItemOnTheGlassIsABareHand) {
    // The superglue stands in for any item other than the gloves.
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.giveItem(item::superglue);
    ASSERT_TRUE(game.gotoScene(scene::Window));
    // Dropped on a shard, the glue only traces and counts as a first bare-hand touch, conserv1. On
    // the glass area it is the second touch, conserv3.
    game.dropItem(item::superglue, shardLink(2));
    EXPECT_TRUE(game.traced("this is not important"));
    EXPECT_EQ(game.captionText(), text("conserv1"));
    game.dropItem(item::superglue, std::string(kGlass) + "/hitShears_link");
    EXPECT_EQ(game.captionText(), text("conserv3"));
    EXPECT_TRUE(game.hasItem(item::superglue));
    // The glue is not used up, no shard is stored out and the pull rotation stays at 0.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(game.progressFrame("shard" + std::to_string(i)), 1);
    EXPECT_EQ(game.progressNumber("takeOutGlass"), 0);
}

TEST(Conservatory, GlovesOnTheGlassAreaWithNoShardLeftOnlyTrace) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Frame 3 marks a shard as out, as the gloved pulls store it, so all five are gone before the
    // scene is built.
    for (int i = 1; i <= 5; ++i) game.seedFrame("shard" + std::to_string(i), 3);
    game.giveItem(item::gardenGloves);
    ASSERT_TRUE(game.gotoScene(scene::Window));
    // With no shard in place, the gloves are only traced: nothing is removed, they stay in the
    // inventory and no pull sound is counted.
    game.dropItem(item::gardenGloves, std::string(kGlass) + "/hitShears_link");
    EXPECT_TRUE(game.traced("CFS_brokenGlass : onGlovesUsed "));
    EXPECT_FALSE(game.traced("removing shard"));
    EXPECT_TRUE(game.hasItem(item::gardenGloves));
    EXPECT_EQ(game.progressNumber("takeOutGlass"), 0);
}

// The sofa's info says conserv2 in every case except when the glue is already taken and the
// cushion has been pulled, which shows the page.
TEST(Conservatory, TheSofaOutsideTheCushionSaysSoUnlessThePageShows) {
    struct Case {
        bool glueTaken;
        bool pullCushionFirst;
        bool saysIt;
    };
    // Each case holds whether the glue is taken, whether the cushion is pulled first, and whether
    // conserv2 is expected. Only the last case is silent.
    const Case cases[] = {{false, false, true}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "glue taken " << c.glueTaken << ", cushion pulled " << c.pullCushionFirst);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        // The flag is seeded before the scene is built, so the cushion starts as it would after
        // the glue was taken.
        game.seedFlag("superglue_collected", c.glueTaken);
        ASSERT_TRUE(game.gotoScene(scene::Sofa));
        if (c.pullCushionFirst) game.click(std::string(kCushion) + "/cushion_link");
        game.click("scene/sofaInfo_link");
        EXPECT_EQ(game.captionText() == text("conserv2"), c.saysIt);
    }
}

TEST(Conservatory, EachPlaceLeadsWhereItShould) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Each place is paired with the scene its back link names.
    for (const auto& [place, back] :
         std::vector<std::pair<const char*, const char*>>{{scene::Conservatory, scene::Hallway},
                                                          {scene::Sofa, scene::Conservatory},
                                                          {scene::Window, scene::Conservatory}}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(game.gotoScene(place));
        // The back link's target is read from the GUI's backlink after the scene is entered.
        EXPECT_EQ(CG::gui->m_pBacklink->m_szSceneName, std::optional<std::string>(back));
    }
    // The window leads to its close-up with glass or without; leaving it cleared retires its hint.
    openFromRoom(game, "scene/FS_consWindow/window_link", scene::Window);
    // Leaving while the glass is still in the window leaves hint 27 open.
    ASSERT_TRUE(game.gotoScene(scene::Conservatory));
    EXPECT_FALSE(game.hintRetired(27));
    // Seeding consWindow to 2 stands the window as cleared. Leaving the close-up afterwards
    // retires hint 27, and the room then shows frame 2.
    game.seedFrame(key::consWindow, 2);
    openFromRoom(game, "scene/FS_consWindow/window_link", scene::Window);
    EXPECT_FALSE(game.hintRetired(27));
    ASSERT_TRUE(game.gotoScene(scene::Conservatory));
    EXPECT_TRUE(game.hintRetired(27));
    EXPECT_EQ(frameOf(game, "scene/FS_consWindow"), 2);
    // The kitchen door is always open.
    game.click("scene/kitchen_link");
    // The kitchen link traces and requests the kitchen, whatever the window's state.
    EXPECT_TRUE(game.traced("conservatory clicked"));
    EXPECT_EQ(game.requestedScene(), scene::Kitchen);
}

TEST(Conservatory, TheDustAndTheLightThroughTheGlass) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene(scene::Conservatory));
    // Half a second runs before the scene's effects are read.
    game.runFor(500);
    // The current scene must be a kit::Location to expose its effects. dynamic_pointer_cast yields
    // null otherwise, and the ASSERT stops the test there.
    const auto room = std::dynamic_pointer_cast<kit::Location>(CG::scenes->m_CurrentScene);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->sceneEffects().dust().size(), 1u);
    ASSERT_EQ(room->sceneEffects().lights().size(), 1u);
    const auto& dust = room->sceneEffects().dust().front();
    // The room has exactly one dust effect and one light, with these settings.
    EXPECT_EQ(dust->__spawn_chance, 10);
    EXPECT_EQ(dust->__MaxDustMotes, 15);
    EXPECT_DOUBLE_EQ(dust->__alpha, 0.4);
    EXPECT_EQ(dust->__MaxZDepth, 700);
    EXPECT_EQ(dust->__TurbulenceScale, 2);
    const auto& light = room->sceneEffects().lights().front();
    EXPECT_EQ(light->__light_image, "CLightGlowImg");
    EXPECT_DOUBLE_EQ(light->x(), 306.3);
    EXPECT_DOUBLE_EQ(light->y(), 129.1);
    // Width and height are checked within 0.01 because they come from the light's image once it
    // has been made.
    EXPECT_NEAR(light->width(), 258.55, 0.01) << "sized after its image was made";
    EXPECT_NEAR(light->height(), 359.95, 0.01);
    EXPECT_DOUBLE_EQ(light->__alpha, 0.7);
    EXPECT_FALSE(light->__flicker);
    game.keepScreenshot("conservatory-room");
    // Building and running the room must leave no warnings.
    EXPECT_TRUE(game.warnings().empty()) << ::testing::PrintToString(game.warnings());
}

TEST(Conservatory, AShardMidPullAndThePulledCushionShowTheirPictures) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // The seeds stand the window as after three bare-hand touches with shard 4 already out. Gloves
    // on shard 2 then start a pull.
    game.seedNumber("glassblood", 3);
    game.seedFrame("FS_glassBlood1", 2);
    game.seedFrame("FS_glassBlood2", 2);
    game.seedFrame("shard4", 3);
    game.giveItem(item::gardenGloves);
    ASSERT_TRUE(game.gotoScene(scene::Window));
    game.dropItem(item::gardenGloves, shardLink(2));
    // 120 ms into the pull, the shard is at frame 2 and its "anim" child has moved past frame 1
    // and is drawn.
    game.runFor(120);
    EXPECT_EQ(frameOf(game, shard(2)), 2);
    const auto pull = game.clip(shard(2) + "/anim");
    EXPECT_GT(movieClip(game, shard(2) + "/anim")->currentFrame(), 1) << "the pull plays";
    EXPECT_TRUE(game.drawn(*pull));
    game.keepScreenshot("conservatory-window-mid-pull");
    // On the sofa, the pulled cushion at frame 2 draws the superglue clip.
    ASSERT_TRUE(game.gotoScene(scene::Sofa));
    game.click(std::string(kCushion) + "/cushion_link");
    EXPECT_EQ(frameOf(game, kCushion), 2);
    EXPECT_TRUE(game.drawn(*game.clip(std::string(kCushion) + "/superglue")));
    game.keepScreenshot("conservatory-sofa");
}
