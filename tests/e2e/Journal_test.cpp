// Journal pages on the demo data: a long page opened over a demo location, scrolled by dragging
// and by its arrows, closed by a scene change, and pictured mid-scroll.
#include "DemoLocation.h"

#include "engine/CLayerManager.h"
#include "framework/CBacklink.h"
#include "framework/diary/CDiary.h"
#include "framework/diary/CDiaryManager.h"
#include "framework/diary/CScrollingText.h"
#include "framework/gui/CGui.h"
#include "platform/app/Application.h"
#include "platform/flash/display/BitmapData.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

using testsupport::GameHarness;

// The bureau's journal: the demo data's long page.
constexpr int kLongPage = 13;
// A window point at a point of the game's 1363 x 768 area (the layers' coordinates).
std::pair<double, double> windowPoint(double x, double y) {
    const auto layer = CG::layers->getLayer("diaries");
    const flash::geom::Point p = layer->localToGlobal({x, y});
    return {p.x, p.y};
}

int brightness(uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }

class Journal : public ::testing::Test {
protected:
    void SetUp() override {
        demoscene::registerDemoLocations();
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
        // Past the room's first-visit caption.
        game.runFor(5000);
    }
    void open(int page) {
        CG::diaryManager->showDiaryEntry(page);
        game.runFrames(1);
        ASSERT_EQ(game.journalPage(), page);
    }
    GameHarness game;
};

TEST_F(Journal, EveryPageTheLocationsOpenIsThere) {
    for (int page = 1; page <= 14; ++page) {
        CG::diaryManager->showDiaryEntry(page);
        EXPECT_EQ(game.journalPage(), page);
    }
    CG::diaryManager->closeDiaryEntry();
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

TEST_F(Journal, APageScrollsByDragWithAGlideAndByItsArrows) {
    open(kLongPage);
    EXPECT_EQ(game.journalScroll(), 0);
    // Dragged up by 60 pixels a frame over the text, released while still moving.
    const auto [x, y] = windowPoint(681, 500);
    const auto [x2, y2] = windowPoint(681, 440);
    const double step = y - y2;
    game.pressAt(x, y);
    for (int i = 1; i <= 3; ++i) game.moveTo(x, y - step * i);
    const double dragged = game.journalScroll();
    EXPECT_NEAR(dragged, 180, 1e-6);
    game.releaseAt(x, y - step * 4);
    game.runFrames(120);
    const double glided = game.journalScroll();
    EXPECT_GT(glided, dragged + 200);
    game.runFrames(10);
    EXPECT_EQ(game.journalScroll(), glided); // the glide has ended

    // The up arrow held for 20 frames: 5 pixels a frame back towards the top.
    game.press("diaries/btn_up");
    game.runFrames(19);
    game.release("diaries/btn_up");
    EXPECT_NEAR(game.journalScroll(), glided - 20 * 5, 5);
    const double afterUp = game.journalScroll();
    game.press("diaries/btn_down");
    game.runFrames(9);
    game.release("diaries/btn_down");
    EXPECT_NEAR(game.journalScroll(), afterUp + 10 * 5, 5);
    EXPECT_EQ(game.currentScene(), "CDemoRoom_scene");
}

TEST_F(Journal, ASceneChangeClosesThePageAndTheSamePageReopensWhereItWas) {
    open(kLongPage);
    game.press("diaries/btn_down");
    game.runFrames(30);
    game.release("diaries/btn_down");
    const double scrolled = game.journalScroll();
    ASSERT_GT(scrolled, 100);
    ASSERT_TRUE(game.gotoScene("CDemoCloseup_scene"));
    EXPECT_EQ(game.journalPage(), 0);
    EXPECT_EQ(CG::layers->getLayer("diaries")->numChildren(), 0);
    EXPECT_EQ(CG::layers->getLayer("diaries_blocker")->numChildren(), 0);
    open(kLongPage);
    EXPECT_EQ(game.journalScroll(), scrolled);
    // A press beside the page closes it; the scene stays.
    const auto [x, y] = windowPoint(100, 400);
    game.clickAt(x, y);
    EXPECT_EQ(game.journalPage(), 0);
    EXPECT_EQ(game.currentScene(), "CDemoCloseup_scene");
}

TEST_F(Journal, TheBackButtonClosesThePageAndTheSceneStaysTheNextClickLeaves) {
    ASSERT_TRUE(game.gotoScene("CDemoCloseup_scene"));
    ASSERT_NE(CG::gui, nullptr);
    ASSERT_NE(CG::gui->m_pBacklink, nullptr);
    // The close-up's way back, as a location sets it.
    CG::gui->m_pBacklink->setLink("CDemoRoom_scene");
    open(kLongPage);
    game.click("gui/backlink");
    EXPECT_EQ(game.journalPage(), 0);
    game.runFrames(60);
    EXPECT_EQ(game.currentScene(), "CDemoCloseup_scene");
    EXPECT_FALSE(game.sceneChanging());
    game.click("gui/backlink");
    for (int i = 0; i < 120 && game.currentScene() != "CDemoRoom_scene"; ++i) game.runFrames(1);
    EXPECT_EQ(game.currentScene(), "CDemoRoom_scene");
}

TEST_F(Journal, ALongPageMidScrollOnScreen) {
    open(kLongPage);
    game.press("diaries/btn_down");
    game.runFrames(40);
    game.release("diaries/btn_down");
    const flash::display::BitmapData* frame = game.application().renderFrame();
    ASSERT_NE(frame, nullptr);
    game.keepScreenshot("journal-mid-scroll");
    // A first run opens full screen: the headless 1920x1080 screen is drawn 768 rows high.
    EXPECT_EQ(frame->height(), 768);
    // Light text inside the page's middle, none in its margins or outside the page.
    auto lightPixels = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (brightness(frame->getPixel(x, y)) > 450) ++n;
        return n;
    };
    EXPECT_GT(lightPixels(432, 932, 150, 640), 2000);
    // Behind the text lies the page's paper, not the dimmed room.
    int paper = 0;
    for (int y = 150; y < 640; ++y)
        for (int x = 432; x < 932; ++x)
            if (frame->getPixel(x, y) == 0x2E2318u) ++paper;
    EXPECT_GT(paper, 500 * 490 * 6 / 10);
    EXPECT_EQ(lightPixels(0, 300, 120, 650), 0);
    EXPECT_EQ(lightPixels(1060, 1363, 120, 650), 0);
    // The top rows are the top gradient's darkest, over the dimmed room (the GUI bar, above the
    // journal, covers the bottom one).
    EXPECT_LT(brightness(frame->getPixel(681, 2)), 60);
}

} // namespace
