// An open journal page: where its parts go, the arrows, the presses that close it and those that
// do not, and what a page leaves behind when it closes or is replaced.
#include "tests/framework/diary/DiaryTestEnv.h"

#include "engine/input/CCustomButton.h"
#include "framework/CBacklink.h"
#include "framework/gui/CGui.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "swf/timeline/MovieClip2.h"

namespace {

class CDiaryTest : public DiaryTest {
protected:
    void SetUp() override {
        DiaryTest::SetUp();
        if (IsSkipped()) return;
        CCustomButton::setSoundPlayer([](auto&&...) {});
        loadPageArt();
        makeJournal(entry(1, lines(40)) + entry(2, lines(3)));
    }
    static std::size_t pressListeners() { return CG::mouse->m_aMDownListeners.size(); }
    static std::size_t releaseListeners() { return CG::mouse->m_aMUpListeners.size(); }
    static void pressAndRelease(double x, double y) {
        press(x, y);
        frame();
        release(x, y);
        frame();
    }
};

TEST_F(CDiaryTest, OpensOverADimmedStageWithTheTextUnderThePageAndItsGradients) {
    CG::diaryManager->showDiaryEntry(1);
    const auto p = page();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(onLayer("diaries", p->m_pTextContainer));
    EXPECT_TRUE(onLayer("diaries_blocker", p->m_pBlocker));
    EXPECT_EQ(p->m_pBlocker->name(), "blocker");
    // Bottom to top: background, the art's paper, text, top gradient, bottom gradient, page art.
    const auto& parts = p->m_pTextContainer->children();
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[0], p->m_pFadeClip);
    EXPECT_EQ(parts[1]->name(), "paper");
    EXPECT_EQ(parts[2], p->m_pScrollingText);
    EXPECT_EQ(parts[3], p->m_mcTopGradient);
    EXPECT_EQ(parts[4], p->m_mcBottomGradient);
    EXPECT_EQ(parts[5], p->m_pButtonClip);
    // The art (as big as the stage) centred, its page in the middle; the gradients across the
    // stage at its top and bottom.
    EXPECT_DOUBLE_EQ(p->m_pButtonClip->x(), 0);
    EXPECT_DOUBLE_EQ(p->m_pButtonClip->getBounds(stage().get()).x, (1363 - 739) / 2);
    EXPECT_DOUBLE_EQ(p->m_pButtonClip->y(), 0);
    EXPECT_DOUBLE_EQ(p->m_mcTopGradient->y(), 0);
    EXPECT_DOUBLE_EQ(p->m_mcTopGradient->width(), 1363);
    EXPECT_DOUBLE_EQ(p->m_mcBottomGradient->y(), 768 - 200);
    EXPECT_DOUBLE_EQ(p->m_mcBottomGradient->width(), 1363);
    // The text starts 50 below the top gradient; its window is 50 less high than where the bottom
    // one stood in the art (518), so it ends at 618, above the GUI bar.
    EXPECT_DOUBLE_EQ(p->m_pScrollingText->y(), 150);
    EXPECT_DOUBLE_EQ(p->m_pScrollingText->m_nBaseHeight, 468);
    EXPECT_DOUBLE_EQ(p->m_pScrollingText->m_nBaseWidth, 500);
    // The dim background: black at 0xAA over the whole stage.
    const auto dim = std::dynamic_pointer_cast<flash::display::Bitmap>(p->m_pFadeClip->getChildAt(0));
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->bitmapData()->getPixel32(0, 0), 0xAA000000u);
    EXPECT_DOUBLE_EQ(dim->width(), 1363);
    EXPECT_DOUBLE_EQ(dim->height(), 768);
}

TEST_F(CDiaryTest, HeldArrowsScrollFivePixelsAFrameAndStopAtTheTop) {
    CG::diaryManager->showDiaryEntry(1);
    const auto [dx, dy] = centre(*page()->m_btnDownArrow->m_pBtnMC);
    press(dx, dy);
    for (int i = 0; i < 4; ++i) frame();
    release(dx, dy);
    const double afterDown = textY();
    EXPECT_DOUBLE_EQ(afterDown, -4 * CDiary::SCROLL_STEP);
    frame();
    EXPECT_DOUBLE_EQ(textY(), afterDown);

    const auto [ux, uy] = centre(*page()->m_btnUpArrow->m_pBtnMC);
    press(ux, uy);
    for (int i = 0; i < 10; ++i) {
        const double before = textY();
        frame();
        EXPECT_DOUBLE_EQ(textY(), std::min(0.0, before + CDiary::SCROLL_STEP)) << "frame " << i;
    }
    release(ux, uy);
    EXPECT_DOUBLE_EQ(textY(), 0);
}

TEST_F(CDiaryTest, APressOnTheDimBackgroundClosesThePageButNotOneOnThePageOrItsText) {
    const auto hotspot = boxOnLayer("scene", "hotspot", 0, 0, 1363, 768);
    CG::mouse->registerMDownListener(hotspot, logger("scene"));
    CG::diaryManager->showDiaryEntry(1);
    const auto p = page();
    // The page itself, now that the gradients have left the art.
    const double artLeft = p->m_pButtonClip->getBounds(stage().get()).x;
    ASSERT_GT(artLeft, 200);
    // The page's left margin, the text, and the page's right margin below the arrows.
    for (const auto& [x, y] :
         {std::pair{artLeft + 40, 400.0}, std::pair{681.0, 400.0}, std::pair{artLeft + 650, 700.0}}) {
        pressAndRelease(x, y);
        EXPECT_TRUE(p->isOpen()) << x << "," << y;
    }
    // Outside the page.
    pressAndRelease(100, 400);
    EXPECT_FALSE(p->isOpen());
    EXPECT_FALSE(onLayer("diaries_blocker", p->m_pBlocker));
    // The scene below heard none of it while the page was open.
    EXPECT_TRUE(log.empty());
    pressAndRelease(100, 400);
    EXPECT_EQ(log, std::vector<std::string>{"scene"});
}

TEST_F(CDiaryTest, ReopeningTheSamePageKeepsItsScrollPosition) {
    CG::diaryManager->showDiaryEntry(1);
    const auto first = page();
    ASSERT_TRUE(first->m_pScrollingText->scroll(-120));
    CG::diaryManager->closeDiaryEntry();
    EXPECT_FALSE(first->isOpen());
    CG::diaryManager->showDiaryEntry(1);
    EXPECT_EQ(page(), first);
    EXPECT_TRUE(first->isOpen());
    EXPECT_DOUBLE_EQ(textY(), -120);
}

TEST_F(CDiaryTest, ASecondPageClosesTheFirstAndLeavesNothingOfItBehind) {
    const std::size_t downs = pressListeners(), ups = releaseListeners();
    CG::diaryManager->showDiaryEntry(1);
    const std::size_t downsOpen = pressListeners(), upsOpen = releaseListeners();
    const auto first = page();
    const auto firstContainer = first->m_pTextContainer;
    const auto firstBlocker = first->m_pBlocker;
    const auto firstTimer = first->m_pTimerCB;
    // Opened again while open: one blocker, one registration.
    CG::diaryManager->showDiaryEntry(1);
    EXPECT_EQ(pressListeners(), downsOpen);

    CG::diaryManager->showDiaryEntry(2);
    ASSERT_NE(page(), first);
    EXPECT_FALSE(onLayer("diaries", firstContainer));
    EXPECT_FALSE(onLayer("diaries_blocker", firstBlocker));
    EXPECT_TRUE(firstTimer->m_bRemoveMe);
    EXPECT_EQ(CG::layers->getLayer("diaries")->numChildren(), 1);
    EXPECT_EQ(CG::layers->getLayer("diaries_blocker")->numChildren(), 1);
    EXPECT_EQ(pressListeners(), downsOpen);
    EXPECT_EQ(releaseListeners(), upsOpen);

    CG::diaryManager->closeDiaryEntry();
    // The closed page keeps its own listeners (background, text, arrows); the blocker's is gone.
    EXPECT_EQ(pressListeners(), downsOpen - 1);
    CG::diaryManager->destructor();
    EXPECT_EQ(pressListeners(), downs);
    EXPECT_EQ(releaseListeners(), ups);
}

TEST_F(CDiaryTest, AShortPageKeepsItsTextAtTheTop) {
    CG::diaryManager->showDiaryEntry(2);
    const auto [dx, dy] = centre(*page()->m_btnDownArrow->m_pBtnMC);
    press(dx, dy);
    for (int i = 0; i < 5; ++i) frame();
    release(dx, dy);
    EXPECT_DOUBLE_EQ(textY(), 0);
}

TEST_F(CDiaryTest, WithoutThePageArtNothingShowsAndNothingBreaks) {
    CG::assetLoader = std::make_shared<corecode::CAssetLoader>();
    CG::diaryManager->showDiaryEntry(1);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->m_pButtonClip, nullptr);
    EXPECT_EQ(page()->m_pScrollingText, nullptr);
    EXPECT_EQ(CG::layers->getLayer("diaries")->numChildren(), 0);
    frame();
    CG::diaryManager->closeDiaryEntry();
    CG::diaryManager->showDiaryEntry(2);
    page()->destructor();
    page()->destructor();
}

} // namespace

namespace {

// The same, with the GUI bar's back button (only the button: the bar's other parts play no role).
class CDiaryBackButtonTest : public CDiaryTest {
protected:
    void SetUp() override {
        CDiaryTest::SetUp();
        if (IsSkipped()) return;
        CG::gui = std::make_shared<CGui>();
        CG::gui->m_pBacklink = corecode::create<CBacklink>(boxOnLayer("gui", "backlink", 10, 690, 60, 60));
        CG::gui->m_pBacklink->setLink("CElsewhere_scene");
    }
    void TearDown() override {
        if (CG::gui) CG::gui->m_pBacklink->destructor();
        CG::gui = nullptr;
        CDiaryTest::TearDown();
    }
    static void clickBack() { pressAndRelease(40, 720); }
    static bool hijacked() { return static_cast<bool>(CG::gui->m_pBacklink->m_pHijackFunc); }
};

TEST_F(CDiaryBackButtonTest, TheBackButtonClosesTheOpenPageAndIsThenItselfAgain) {
    CG::diaryManager->showDiaryEntry(1);
    EXPECT_TRUE(hijacked());
    clickBack();
    EXPECT_FALSE(page()->isOpen());
    EXPECT_FALSE(hijacked());
    // Closed by the dim background, the button is given back as well.
    CG::diaryManager->showDiaryEntry(1);
    EXPECT_TRUE(hijacked());
    pressAndRelease(100, 400);
    EXPECT_FALSE(page()->isOpen());
    EXPECT_FALSE(hijacked());
}

TEST_F(CDiaryBackButtonTest, APageWithoutItsArtStillTakesTheBackButtonUntilClosed) {
    CG::assetLoader = std::make_shared<corecode::CAssetLoader>();
    CG::diaryManager->showDiaryEntry(2);
    EXPECT_EQ(CG::layers->getLayer("diaries")->numChildren(), 0);
    EXPECT_TRUE(hijacked());
    clickBack();
    EXPECT_FALSE(hijacked());
    EXPECT_TRUE(log.empty());
}

} // namespace
