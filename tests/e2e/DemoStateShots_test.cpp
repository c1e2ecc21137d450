// States a player of the demo data must be able to tell apart, played as a player reaches them,
// each pictured for a person to look at (QUILLANE_SHOTS) and checked for what the picture shows.
#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "framework/diary/CDiaryManager.h"
#include "locations/Items.h"
#include "platform/app/Application.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/MovieClip.h"
#include "tests/e2e/DemoLocation.h"
#include "tests/e2e/DemoScenes.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using flash::display::DisplayObject;
using flash::display::MovieClip;
using testsupport::GameHarness;

std::shared_ptr<MovieClip> movieClip(GameHarness& game, const std::string& path) {
    return std::dynamic_pointer_cast<MovieClip>(game.clip(path));
}

// The caption a placeholder clip writes on itself for the frame it shows.
std::shared_ptr<flash::text::TextField> captionOf(const MovieClip& clip) {
    for (int i = 0; i < clip.numChildren(); ++i)
        if (auto text = std::dynamic_pointer_cast<flash::text::TextField>(clip.getChildAt(i))) return text;
    return nullptr;
}

// The object's state is named on it, and the name is drawn (not hidden under other art).
void expectNamed(GameHarness& game, const std::string& path, const std::string& name) {
    const auto clip = movieClip(game, path);
    ASSERT_NE(clip, nullptr);
    const auto caption = captionOf(*clip);
    ASSERT_NE(caption, nullptr) << path;
    EXPECT_EQ(caption->get_text(), name) << path;
    // Hiding the writing changes the picture where it is drawn and not covered.
    const std::vector<std::uint32_t> shown = game.framePixels();
    caption->set_visible(false);
    const std::vector<std::uint32_t> hidden = game.framePixels();
    caption->set_visible(true);
    ASSERT_EQ(shown.size(), hidden.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) changed += shown[i] != hidden[i];
    EXPECT_GT(changed, 40u) << path << " says \"" << name << "\" under other art";
}

// The written characters of the object's state name lie clear of a piece of its art (the piece is
// drawn above the name, so any overlap hides some of it).
void expectNameClearOf(GameHarness& game, const std::string& path, const std::string& piecePath) {
    const auto clip = movieClip(game, path);
    ASSERT_NE(clip, nullptr);
    const auto caption = captionOf(*clip);
    ASSERT_NE(caption, nullptr) << path;
    const auto layer = CG::layers->getLayer("scene");
    EXPECT_FALSE(demoscenes::writtenArea(*caption, *layer).intersects(game.clip(piecePath)->getBounds(layer.get())))
        << piecePath << " lies over \"" << caption->get_text() << "\"";
}

// The colour the next frame shows at a point of the game's 1363 x 768 area.
uint32_t pixelAtStage(GameHarness& game, double x, double y) {
    const flash::geom::Point p = CG::layers->getLayer("scene")->localToGlobal({x, y});
    return game.pixelAt(p.x, p.y);
}

int brightness(uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }

TEST(DemoStateShots, TheCampFireShowsAndNamesEachOfItsFiveStates) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    const std::string pit = "scene/FS_firePit";
    ASSERT_TRUE(game.gotoScene("CCampFire_scene"));
    game.runFrames(5);
    expectNamed(game, pit, "empty fire pit");
    game.keepScreenshot("campfire-1-empty");
    const struct {
        const char* item;
        const char* name;
        const char* shot;
    } steps[] = {
        {item::woodShavings, "wood shavings laid", "campfire-2-shavings"},
        {item::matchstick, "a small fire", "campfire-3-small-fire"},
        {item::bellows, "the fire fanned", "campfire-4-fanned"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.item);
        game.giveItem(step.item);
        game.useItem(step.item, pit + "/fire_link");
        game.runFrames(20);
        EXPECT_FALSE(game.hasItem(step.item));
        expectNamed(game, pit, step.name);
        game.keepScreenshot(step.shot);
    }
    // The fanned fire sends the player back to the hives; the pit is left smoking.
    game.runFor(4000);
    game.settleSceneChange();
    ASSERT_TRUE(game.gotoScene("CCampFire_scene"));
    game.runFrames(30);
    expectNamed(game, pit, "smoke drifting towards the hives");
    game.keepScreenshot("campfire-5-smoke");
}

// Once the hose is on, a marked place under its end says where the can goes; the can stands there,
// and the full can leaves the plate's state name readable.
TEST(DemoStateShots, TheYardTapShowsWhereTheCanGoesThenTheCanThenTheFullCan) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    const std::string plate = "scene/FS_yardHoseCan";
    ASSERT_TRUE(game.gotoScene("CYardTap_scene"));
    game.runFrames(5);
    const auto layer = CG::layers->getLayer("scene");
    const struct {
        std::function<void()> act;
        const char* name;
        const char* piece; // what the state shows of its own below its name, and what that says
        const char* pieceName;
        const char* shot;
    } steps[] = {
        {[&] {
             game.giveItem(item::hosepipe);
             game.useItem(item::hosepipe, plate + "/hose_link");
         },
         "hose on", "can_place", "can goes here", "yard-tap-2-hose-on"},
        {[&] {
             // The can's hotspot is the marked place, all of it.
             EXPECT_TRUE(game.clip(plate + "/can_link")->getBounds(layer.get()) ==
                         game.clip(plate + "/can_place")->getBounds(layer.get()));
             game.giveItem(item::wateringCan);
             game.useItem(item::wateringCan, plate + "/can_link");
         },
         "can under the hose", "can", "watering can", "yard-tap-3-can-under-the-hose"},
        {[&] {
             game.click("scene/tap_link");
             game.runFor(2000);
         },
         "can full", "canFull", "full can", "yard-tap-5-can-full"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        game.runFrames(5);
        expectNamed(game, plate, step.name);
        expectNamed(game, plate + "/" + step.piece, step.pieceName);
        expectNameClearOf(game, plate, plate + "/" + step.piece);
        game.keepScreenshot(step.shot);
    }
}

TEST(DemoStateShots, TheMatchDrawerShowsItselfOpenOnceSlidOutAndAfterTheMatchstickIsTaken) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // The block puzzle solved: the drawer slides out on the next visit's build.
    game.seedFrame("FS_matchDrawer", 2);
    ASSERT_TRUE(game.gotoScene("CBlockToy_scene"));
    const std::string drawer = "scene/FS_matchDrawer";
    EXPECT_EQ(movieClip(game, drawer)->currentFrame(), 2);
    game.runFor(1200);
    EXPECT_EQ(movieClip(game, drawer)->currentFrame(), 3);
    game.click(drawer + "/matches");
    game.runFrames(5);
    ASSERT_TRUE(game.hasItem(item::matchstick));
    EXPECT_EQ(movieClip(game, drawer)->currentFrame(), 3);
    expectNamed(game, drawer, "drawer, open");
    const auto matches = game.find(drawer + "/matches");
    EXPECT_TRUE(!matches || !matches->visibleInTree()) << "the matchstick is still pictured in the drawer";
    game.keepScreenshot("match-drawer-after-matchstick");
}

TEST(DemoStateShots, TheJackInTheBoxHidesTheCrankTakenBack) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.seedFrame("FS_jackInBox", 4);
    ASSERT_TRUE(game.gotoScene("CJackInBox_scene"));
    game.runFrames(5);
    const std::string jack = "scene/FS_jackInBox";
    ASSERT_TRUE(game.drawn(*game.clip(jack + "/crank")));
    game.click(jack + "/crankItem");
    game.runFrames(5);
    ASSERT_TRUE(game.hasItem(item::squareCrank));
    expectNamed(game, jack, "jack out, crank taken");
    const auto crank = game.find(jack + "/crank");
    ASSERT_NE(crank, nullptr) << "the art has no crank for the last state to hide";
    EXPECT_FALSE(crank->visibleInTree());
    EXPECT_FALSE(game.traced("does not contain child crank"));
    game.keepScreenshot("jack-in-the-box-crank-taken");
}

// Scrolled to its end, a long page's last lines show above the GUI bar and nothing of the text
// runs on towards it: the text window ends where the bottom gradient has faded it out.
TEST(DemoStateShots, ALongJournalPageScrolledToItsEndEndsAboveTheGuiBar) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    game.runFor(5000);
    CG::diaryManager->showDiaryEntry(13);
    game.runFrames(1);
    ASSERT_EQ(game.journalPage(), 13);
    game.press("diaries/btn_down");
    double last = -1;
    while (game.journalScroll() != last) {
        last = game.journalScroll();
        game.runFrames(60);
    }
    game.release("diaries/btn_down");
    ASSERT_GT(last, 1000) << "the page is long";
    const flash::display::BitmapData* frame = game.application().renderFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->height(), 768);
    auto textPixels = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 432; x < 932; ++x)
                if (brightness(frame->getPixel(x, y)) > 450) ++n;
        return n;
    };
    EXPECT_GT(textPixels(450, 600), 500) << "the last lines show";
    EXPECT_EQ(textPixels(620, 668), 0) << "the text runs on towards the GUI bar";
    game.keepScreenshot("journal-long-page-at-its-end");
}

TEST(DemoStateShots, TheStudyIsLitWithTheLampOn) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CStudy_scene"));
    game.runFrames(5);
    const int dark = brightness(pixelAtStage(game, 60, 600));
    expectNamed(game, "scene/FS_StudyLamp", "lamp, off");
    game.keepScreenshot("study-lamp-off");
    game.drag("scene/lamp_switch", {{0, 5}, {0, 20}, {0, 40}, {0, 60}, {0, 70}});
    game.runFrames(8);
    ASSERT_EQ(game.progressFrame("FS_StudyLamp"), 2);
    expectNamed(game, "scene/FS_StudyLamp", "lamp, lit");
    // The room itself, away from its pictures and its light and dust effects.
    EXPECT_GT(brightness(pixelAtStage(game, 60, 600)), dark * 3 / 2) << "the room is still dark";
    game.keepScreenshot("study-lamp-on");
}

TEST(DemoStateShots, TheShutBureauDrawerHidesThePictureFrameInsideIt) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CStudyBureau_scene"));
    game.runFrames(5);
    const std::string drawer = "scene/FS_bureauDrawer";
    // Nothing of the drawer's inside is there to see or click through the shut front.
    EXPECT_EQ(game.find(drawer + "/FS_bureauFrame"), nullptr) << "the frame is behind the shut drawer";
    expectNamed(game, drawer + "/front", "drawer, locked");
    game.keepScreenshot("bureau-drawer-shut");
    game.seedFrame("FS_bureauDrawer", 4);
    ASSERT_TRUE(game.gotoScene("CStudy_scene"));
    ASSERT_TRUE(game.gotoScene("CStudyBureau_scene"));
    game.runFrames(5);
    EXPECT_TRUE(game.drawn(*game.clip(drawer + "/FS_bureauFrame")));
    game.keepScreenshot("bureau-drawer-open");
}

} // namespace
