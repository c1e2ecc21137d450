// The caption bar: clock-timed captions, end callbacks, persistence and the early fade.
#include "FrameworkTestEnv.h"

#include "engine/app/TextField.h"
#include "platform/flash/display/Sprite.h"

namespace {

class CBbtManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Two caption keys are loaded before the caption bar is made, so showText can resolve
        // them.
        makeTexts("<texts><cellar1>Where am I?</cellar1><lobby1>A grand lobby.</lobby1></texts>");
        makeCaptions();
    }
    static double alpha() { return CG::bbt->alpha(); }
    // Moves the clock by ms and runs one frame.
    static void after(double ms) { frame(ms); }
};

} // namespace

TEST_F(CBbtManagerTest, ACaptionShowsForThreeSecondsThenFadesOverOne) {
    CG::bbt->showText("cellar1");
    EXPECT_EQ(CG::bbt->text(), "Where am I?");
    EXPECT_EQ(alpha(), 1);
    struct Step {
        double ms;
        double alpha;
    };
    // The caption is still fully shown at 2999 ms and at 3000 ms. A one-second fade then gives
    // alpha 0.5 at 3500 ms and 0 at 4000 ms.
    const Step steps[] = {{2999, 1}, {1, 1}, {500, 0.5}, {500, 0}};
    double at = 0;
    for (const Step& s : steps) {
        after(s.ms);
        at += s.ms;
        EXPECT_DOUBLE_EQ(alpha(), s.alpha) << "at " << at << " ms";
    }
    // After the fade, the counter is back to 0.
    EXPECT_EQ(CG::bbt->m_nCount, 0);
}

TEST_F(CBbtManagerTest, TheEndCallbackRunsOnceAtThreeSecondsAndNeverAfterARemoval) {
    int ends = 0;
    CG::bbt->showText("cellar1", false, [&] { ++ends; });
    after(2999);
    EXPECT_EQ(ends, 0);
    // At exactly 3000 ms the callback runs and alpha is already 0. With an end callback, the
    // caption ends at three seconds instead of fading.
    after(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(alpha(), 0);
    after(2000);
    EXPECT_EQ(ends, 1);

    // Removed, or replaced by showText: the callback is dropped without a call.
    CG::bbt->showText("cellar1", false, [&] { ++ends; });
    CG::bbt->removeBBT();
    EXPECT_EQ(alpha(), 0);
    CG::bbt->showText("cellar1", false, [&] { ends += 100; });
    CG::bbt->showText("lobby1");
    after(5000);
    EXPECT_EQ(ends, 1);
}

TEST_F(CBbtManagerTest, ShowTextStringKeepsTheWaitingCallbackForTheNewCaption) {
    int ends = 0;
    CG::bbt->showText("cellar1", false, [&] { ++ends; });
    after(2000);
    // The new text gets its own three seconds while keeping the waiting callback. It therefore
    // ends at 5000 ms in total, not at 3000 ms.
    CG::bbt->showTextString("Something else");
    after(2000);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(alpha(), 1);
    after(1000);
    EXPECT_EQ(ends, 1);
}

TEST_F(CBbtManagerTest, APersistentCaptionStaysUntilFadedEarlyAndThenFadesFromNow) {
    // A persistent caption stays at alpha 1 through ten seconds of frames.
    CG::bbt->showText("cellar1", true);
    for (int i = 0; i < 10; ++i) after(1000);
    EXPECT_EQ(alpha(), 1);
    // Regression: the clock was not reset, so an early fade after a long wait vanished at once.
    CG::bbt->fadeBbtEarly();
    after(500);
    EXPECT_DOUBLE_EQ(alpha(), 0.5);
    after(500);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(CBbtManagerTest, AFrameLongerThanTheTimeLeftEndsTheCaptionAndRunsItsCallback) {
    int ends = 0;
    CG::bbt->showText("cellar1", false, [&] { ++ends; });
    // A single 5000 ms frame overshoots the 3000 ms mark. It ends the caption and runs the
    // callback exactly once.
    after(5000);
    EXPECT_EQ(alpha(), 0);
    EXPECT_EQ(ends, 1);
    CG::bbt->showText("lobby1");
    // Without a callback, one long frame carries the caption through both the show and the whole
    // fade.
    after(5000);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(CBbtManagerTest, ALongCaptionGrowsTheBarInsteadOfBeingCut) {
    // Regression: the field was 50 px high, so a second line was clipped.
    CG::bbt->showTextString("Short");
    EXPECT_EQ(CG::bbt->m_pTextfield->get_height(), 50);
    EXPECT_EQ(CG::bbt->m_pBg->height(), 50);
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += "A rather long caption that wraps. ";
    CG::bbt->showTextString(longText);
    const double grown = CG::bbt->m_pTextfield->get_height();
    // The field grows to at least its text height, past 90 px, and the background follows it
    // exactly. Short text brings both back to 50 px.
    EXPECT_GE(grown, CG::bbt->m_pTextfield->get_textHeight());
    EXPECT_GT(grown, 90);
    EXPECT_DOUBLE_EQ(CG::bbt->m_pBg->height(), grown);
    CG::bbt->showTextString("Short again");
    EXPECT_EQ(CG::bbt->m_pTextfield->get_height(), 50);
}

TEST_F(CBbtManagerTest, TheBarSitsOnItsLayerAndLeavesIt) {
    ASSERT_TRUE(CG::layers->layerContains("bbt", CG::bbt->m_pBbtClip.get()));
    EXPECT_DOUBLE_EQ(CG::bbt->m_pTextfield->x(), 15);
    // Teardown empties the "bbt" layer, and the second call must be harmless.
    CG::bbt->destructor();
    EXPECT_EQ(CG::layers->getLayer("bbt")->numChildren(), 0);
    CG::bbt->destructor();
}
