// The dialog base: centred on "dialogs" over a stretched click blocker, closed by a press outside.
#include "FrameworkTestEnv.h"

#include "engine/app/TextField.h"
#include "framework/dialogs/CBaseDlg.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Sprite.h"

namespace {

// Before each test, the fixture loads one clip named "CTestDlg" with a 400×200 box, so each dialog
// below has that size.
class CBaseDlgTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        loadAssets({demodata::clip("CTestDlg", {0, 0, 400, 200})});
    }
    // Each call builds a new dialog from the "CTestDlg" clip, and every test calls destructor on
    // it at the end.
    std::shared_ptr<CBaseDlg> dialog() {
        auto dlg = corecode::create<CBaseDlg>();
        dlg->loadClip("CTestDlg");
        return dlg;
    }
    // Reads the top-left pixel of the blocker's first child when that child is a Bitmap, and
    // returns 0 otherwise. It dereferences m_pBlocker, so callers first assert that the blocker
    // exists.
    static uint32_t blockerPixel(const CBaseDlg& dlg) {
        const auto bitmap = std::dynamic_pointer_cast<flash::display::Bitmap>(dlg.m_pBlocker->getChildAt(0));
        return bitmap ? bitmap->bitmapData()->getPixel32(0, 0) : 0;
    }
};

// Shown, the 400×200 clip is centred on the 1363×768 stage: x = 1363 / 2 − 200 = 481.5 and y = 384
// − 100 = 284, where 384 is half of 768.
TEST_F(CBaseDlgTest, ShownItIsCentredOverAStageWideBlockerAndHiddenItIsGone) {
    auto dlg = dialog();
    ASSERT_NE(dlg->m_pClip, nullptr);
    EXPECT_EQ(dlg->m_szDlgName, "CTestDlg");
    dlg->showDlg();
    EXPECT_TRUE(dlg->m_bDisplayed);
    EXPECT_DOUBLE_EQ(dlg->m_pClip->x(), 1363 / 2.0 - 200);
    EXPECT_DOUBLE_EQ(dlg->m_pClip->y(), 384 - 100);
    EXPECT_TRUE(CG::layers->layerContains("dialogs", dlg->m_pClip.get()));
    ASSERT_NE(dlg->m_pBlocker, nullptr);
    EXPECT_EQ(dlg->m_pBlocker->name(), "blocker");
    EXPECT_TRUE(CG::layers->layerContains("blocker", dlg->m_pBlocker.get()));
    // The blocker is stretched to the full 1363×768 stage, not to the dialog's size.
    EXPECT_DOUBLE_EQ(dlg->m_pBlocker->width(), 1363);
    EXPECT_DOUBLE_EQ(dlg->m_pBlocker->height(), 768);
    // With no call to setBlockerState, the shade is the same as the hidden-blocker case in the
    // next test.
    EXPECT_EQ(blockerPixel(*dlg), 0x11000000u);

    // The clip is held here because hideDlg clears m_pClip, and the next checks need the old clip
    // to confirm it left its parent.
    const auto clip = dlg->m_pClip;
    dlg->hideDlg();
    EXPECT_FALSE(dlg->m_bDisplayed);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(CG::layers->getLayer("blocker")->numChildren(), 0);
    EXPECT_EQ(dlg->m_pClip, nullptr);
    // Once hidden, m_pClip is null, so showing again puts nothing on stage and m_bDisplayed stays
    // false.
    dlg->showDlg(); // nothing left to show
    EXPECT_FALSE(dlg->m_bDisplayed);
    dlg->destructor();
}

TEST_F(CBaseDlgTest, TheBlockerStateChoosesItsShadeItsLayerOrNoBlockerAtAll) {
    struct Case {
        bool blocker;
        const char* layer;
        bool visible;
        uint32_t pixel; // 0: no blocker
    };
    // A visible blocker gets the darker shade, an invisible one gets the default shade on its own
    // layer, and a false first argument makes no blocker at all. In the case table, a pixel of 0
    // marks that last case.
    const Case cases[] = {{true, "blocker", true, 0x77000000u},
                          {true, "diaries_blocker", false, 0x11000000u},
                          {false, "blocker", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        auto dlg = dialog();
        dlg->setBlockerState(c.blocker, c.layer, c.visible);
        dlg->showDlg();
        if (c.pixel) {
            ASSERT_NE(dlg->m_pBlocker, nullptr);
            EXPECT_EQ(blockerPixel(*dlg), c.pixel);
            EXPECT_TRUE(CG::layers->layerContains(c.layer, dlg->m_pBlocker.get()));
        } else {
            EXPECT_EQ(dlg->m_pBlocker, nullptr);
        }
        dlg->destructor();
        // The destructor must empty whichever layer the blocker was put on, not just the default
        // one.
        EXPECT_EQ(CG::layers->getLayer(c.layer)->numChildren(), 0);
    }
}

TEST_F(CBaseDlgTest, APressOutsideRunsTheCloseCallbackAndAPressInsideDoesNot) {
    auto dlg = dialog();
    int closes = 0;
    dlg->showDlg();
    // A press while no close callback is set must do nothing harmful. This press happens before
    // the counter is attached, so it is not counted.
    press(10, 10); // no close callback yet
    release(10, 10);
    dlg->setCloseCb([&] { ++closes; });
    const double left = dlg->m_pClip->x();
    const double top = dlg->m_pClip->y();
    struct Case {
        double x, y;
        int closes;
    };
    // Points strictly inside the clip, up to left+399 and top+199, keep it open. The column at
    // left+400, the row at top itself, and any point beyond count as outside and close it.
    const Case cases[] = {{left + 200, top + 100, 0},
                          {left + 399, top + 199, 0},
                          {left + 400, top + 100, 1},
                          {left + 200, top, 1},
                          {left - 50, top - 50, 1}};
    for (const Case& c : cases) {
        // The counter is reset so that each case counts only its own press.
        closes = 0;
        press(c.x, c.y);
        release(c.x, c.y);
        EXPECT_EQ(closes, c.closes) << c.x << ", " << c.y;
    }
    dlg->destructor();
}

TEST_F(CBaseDlgTest, ATextFieldTakesTheStyleAskedFor) {
    auto dlg = dialog();
    const auto field = dlg->getTextfield("a < b & c", 300, 0, 42, 0x112233, "center", "none", true, true);
    // The "<" and "&" come back unchanged, which shows the text was not parsed as HTML.
    EXPECT_EQ(field->get_text(), "a < b & c"); // plain text, never read as markup
    EXPECT_DOUBLE_EQ(field->width(), 300);
    EXPECT_EQ(field->get_textColor(), 0x112233u);
    EXPECT_TRUE(field->get_multiline());
    EXPECT_TRUE(field->get_wordWrap());
    EXPECT_FALSE(field->get_selectable());
    EXPECT_EQ(field->get_autoSize(), flash::text::TextFieldAutoSize::NONE);
    EXPECT_EQ(field->get_defaultTextFormat().size, 42);
    dlg->destructor();
}

} // namespace
