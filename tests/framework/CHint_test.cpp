// The hint dialog: which clip it uses, where its picture goes, and where it stands on the stage.
#include "FrameworkTestEnv.h"

#include "engine/app/TextField.h"
#include "framework/dialogs/CHint.h"
#include "framework/dialogs/CHintData.h"
#include "tools/demo-data/GuiSymbols.h"

namespace {

// Each test starts with a progress store and the demo data's GUI symbols loaded as clips, which is
// where the CHint and CHint_small clips the tests expect are looked up.
class CHintTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        makeProgress();
        demodata::AreaData art;
        demodata::addGuiSymbols(art);
        loadAssets(art.assets.clips);
    }
    // Builds the hint from a CHintData with id 1, the given text and image, and a true flag, then
    // calls loadHint, which must run before any of the clip, text or picture fields are read.
    static std::shared_ptr<CHint> hint(const std::string& text, const std::string& image) {
        auto h = corecode::create<CHint>(corecode::create<CHintData>(1, text, image, true));
        h->loadHint();
        return h;
    }
};

TEST_F(CHintTest, TheClipAndThePictureFollowTheHintsImage) {
    struct Case {
        const char* image;
        const char* clip;
        bool picture;
        bool beside;
    };
    // Four cases. With no image the hint uses the small clip and has no picture. The wide and tall
    // pictures both use the full clip, but only the tall one sets m_bLongImage. An image name the
    // art lacks still gets the full clip, with m_pImage left null.
    const Case cases[] = {{"", "CHint_small", false, false},
                          {demodata::HINT_PICTURE_WIDE, "CHint", true, false},
                          {demodata::HINT_PICTURE_TALL, "CHint", true, true},
                          {"no_such_picture", "CHint", false, false}}; // shown without its picture
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        auto h = hint("Look behind the painting.", c.image);
        ASSERT_NE(h->m_pClip, nullptr);
        EXPECT_EQ(h->m_szDlgName, c.clip);
        EXPECT_EQ(h->m_pImage != nullptr, c.picture);
        EXPECT_EQ(h->m_bLongImage, c.beside);
        // The "bg" child must exist as a MovieClip and must be stopped after loading.
        const auto bg = std::dynamic_pointer_cast<flash::display::MovieClip>(h->m_pClip->getChildByName("bg"));
        ASSERT_NE(bg, nullptr);
        EXPECT_FALSE(bg->isPlaying());
        ASSERT_NE(h->m_tfHeader, nullptr);
        EXPECT_EQ(h->m_tfHeader->get_text(), "Hint");
        EXPECT_EQ(h->m_tfText->get_text(), "Look behind the painting.");
        EXPECT_EQ(h->m_tfHeader->parent(), h->m_pClip.get());
        EXPECT_EQ(h->m_tfText->parent(), h->m_pClip.get());
        // Every part stands where the layout puts it for the sizes measured.
        const HintLayout::Result at = HintLayout::place(h->measure());
        // The expected positions are not fixed numbers: they come from HintLayout::place run on
        // the hint's own measure(). The test therefore checks that loadHint applied that layout to
        // each part. Only the header's y of 8 is the same in every case.
        EXPECT_DOUBLE_EQ(h->m_tfText->x(), at.textX);
        EXPECT_DOUBLE_EQ(h->m_tfText->y(), at.textY);
        EXPECT_DOUBLE_EQ(h->m_tfHeader->y(), 8);
        if (h->m_pImage) {
            EXPECT_EQ(h->m_pImage->parent(), h->m_pClip.get());
            EXPECT_DOUBLE_EQ(h->m_pImage->x(), at.imageX);
            EXPECT_DOUBLE_EQ(h->m_pImage->y(), at.imageY);
            // The width is compared with a tolerance because the picture is scaled to fit rather
            // than set to a whole number.
            EXPECT_NEAR(h->m_pImage->width(), at.imageWidth, 1e-6);
        }
        // Each case destroys its hint, so the next one starts without the previous clip on stage.
        h->destructor();
    }
}

TEST_F(CHintTest, ShownItStands64PxAboveCentreAndHiddenItIsKept) {
    auto h = hint("Text.", "");
    h->showDlg();
    // For the small clip, showDlg puts it at x = 1363 / 2.0 - 400 = 281.5 and y = 384 - 125 - 64 =
    // 195, then adds it to the "dialogs" layer.
    EXPECT_DOUBLE_EQ(h->m_pClip->x(), 1363 / 2.0 - 400);
    EXPECT_DOUBLE_EQ(h->m_pClip->y(), 384 - 125 - 64);
    EXPECT_TRUE(CG::layers->layerContains("dialogs", h->m_pClip.get()));
    // Hiding clears m_bDisplayed and takes the clip off its parent, but keeps the clip, so a later
    // showDlg works without calling loadHint again.
    h->hideDlg();
    EXPECT_FALSE(h->m_bDisplayed);
    ASSERT_NE(h->m_pClip, nullptr);
    EXPECT_EQ(h->m_pClip->parent(), nullptr);
    h->showDlg();
    EXPECT_TRUE(h->m_bDisplayed);
    // The destructor nulls the clip and leaves both the "dialogs" and "blocker" layers empty. It
    // is then called a second time, with m_pClip already null, and that call must run through as
    // well.
    h->destructor();
    EXPECT_EQ(h->m_pClip, nullptr);
    EXPECT_EQ(CG::layers->getLayer("dialogs")->numChildren(), 0);
    EXPECT_EQ(CG::layers->getLayer("blocker")->numChildren(), 0);
    h->destructor();
}

TEST_F(CHintTest, WithoutDataThereIsNothingToLoadOrShow) {
    // With null data, loadHint builds no clip, showDlg leaves m_bDisplayed false, and isAvailable
    // reports false.
    auto h = corecode::create<CHint>(nullptr);
    h->loadHint();
    h->showDlg();
    EXPECT_EQ(h->m_pClip, nullptr);
    EXPECT_FALSE(h->m_bDisplayed);
    EXPECT_FALSE(h->isAvailable());
    h->destructor();
}

} // namespace
