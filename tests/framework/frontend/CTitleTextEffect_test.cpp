// The glow behind front-end text: a blurred copy under the object, breathing between 0 and 0.75.
#include "FrontEndTestEnv.h"

#include "engine/CMainTimer.h"
#include "framework/frontend/CTitleTextEffect.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using CTitleTextEffectTest = FrontEndTest;

int glowCallbacks() {
    const auto names = corecode::CMainTimer::callbackNames();
    return static_cast<int>(std::count(names.begin(), names.end(), "CTitleTextEffect"));
}

TEST_F(CTitleTextEffectTest, TheGlowAlphaStaysWithinZeroAndThreeQuarters) {
    double lowest = 1, highest = 0;
    for (double k = 0; k < 200; k += 0.03) {
        const double a = CTitleTextEffect::glowAlpha(k);
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 0.75);
    // It really breathes: near dark and near its brightest.
    EXPECT_LT(lowest, 0.07);
    EXPECT_GT(highest, 0.6);
}

TEST_F(CTitleTextEffectTest, ABlurredCopyGoesUnderTheObjectAndPulses) {
    const auto text = box("text", 0, 0, 120.7, 40.2);
    CG::root->addChild(text);
    const auto inner = box("inner", 10, 10, 20, 20);
    text->addChild(inner);
    const auto glow = corecode::create<CTitleTextEffect>(text);
    ASSERT_NE(glow->m_pBlurryImg, nullptr);
    EXPECT_EQ(text->getChildAt(0), glow->m_pBlurryImg);
    EXPECT_EQ(glow->m_pBlurryImg->bitmapData()->width(), 120);
    EXPECT_EQ(glow->m_pBlurryImg->bitmapData()->height(), 40);
    EXPECT_TRUE(glow->m_pBlurryImg->smoothing());
    // Blurred: the copy's edge is softer than the grey box's.
    const uint32_t edge = glow->m_pBlurryImg->bitmapData()->getPixel32(0, 20) >> 24;
    EXPECT_LT(edge, 0xFFu);
    EXPECT_GT(edge, 0u);
    // The pulse clock starts below 50 (whole numbers) and moves 0.03 a frame.
    EXPECT_EQ(glow->m_updateCount, std::floor(glow->m_updateCount));
    EXPECT_LT(glow->m_updateCount, 50);
    const double k0 = glow->m_updateCount;
    frames(10);
    EXPECT_NEAR(glow->m_updateCount, k0 + 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(glow->m_pBlurryImg->alpha(), CTitleTextEffect::glowAlpha(glow->m_updateCount));
    glow->destructor();
    glow->destructor();
    EXPECT_EQ(glow->m_pObject, nullptr);
    frame();
    EXPECT_EQ(glowCallbacks(), 0);
}

TEST_F(CTitleTextEffectTest, ArtDrawnAboutItsCentreGetsItsWholeGlowOverIt) {
    // Fault guarded: a logo drawn about its centre got a copy of one corner only, beside the logo.
    const auto logo = flash::display::create<flash::display::MovieClip>();
    logo->graphics().beginFill(0xF0F0F0);
    logo->graphics().drawRect(-60, -20, 120, 40);
    logo->graphics().endFill();
    logo->set_x(300);
    logo->set_y(200);
    CG::root->addChild(logo);
    const auto glow = corecode::create<CTitleTextEffect>(logo);
    ASSERT_NE(glow->m_pBlurryImg, nullptr);
    EXPECT_EQ(glow->m_pBlurryImg->x(), -60);
    EXPECT_EQ(glow->m_pBlurryImg->y(), -20);
    const auto& copy = *glow->m_pBlurryImg->bitmapData();
    ASSERT_EQ(copy.width(), 120);
    ASSERT_EQ(copy.height(), 40);
    // Every quarter of the logo is in the copy, solid away from the blurred rim.
    for (const auto& [x, y] : {std::pair{20, 12}, {100, 12}, {20, 28}, {100, 28}})
        EXPECT_EQ(copy.getPixel32(x, y) >> 24, 0xFFu) << x << ", " << y;
    // The logo's bounds did not grow: the glow lies exactly under it.
    const auto bounds = logo->getBounds(logo.get());
    EXPECT_EQ(bounds.x, -60);
    EXPECT_EQ(bounds.width, 120);
    glow->destructor();
}

TEST_F(CTitleTextEffectTest, AnObjectWithNoAreaOrNoObjectGetsNoGlowAndNoCrash) {
    // Fault guarded: a bitmap of 0 x h was made for empty text art.
    const auto empty = flash::display::create<flash::display::Sprite>();
    CG::root->addChild(empty);
    const auto glow = corecode::create<CTitleTextEffect>(empty);
    EXPECT_EQ(glow->m_pBlurryImg, nullptr);
    EXPECT_EQ(empty->numChildren(), 0);
    const auto thin = box("thin", 0, 0, 0.5, 30);
    const auto glowThin = corecode::create<CTitleTextEffect>(thin);
    EXPECT_EQ(glowThin->m_pBlurryImg, nullptr);
    const auto none = corecode::create<CTitleTextEffect>(nullptr);
    EXPECT_EQ(none->m_pBlurryImg, nullptr);
    frames(3);
    glow->destructor();
    glowThin->destructor();
    none->destructor();
}

} // namespace

// Guards against the title's next showing blurring its text again (the costly part of arriving at
// the title), and against a kept glow being given to art whose pixels differ.
TEST_F(CTitleTextEffectTest, ObjectsShowingTheSamePixelsShareOneBlurredCopy) {
    const auto logo = [](uint32_t colour) {
        const auto clip = flash::display::create<flash::display::MovieClip>();
        clip->graphics().beginFill(colour);
        clip->graphics().drawRect(-60, -20, 120, 40);
        clip->graphics().endFill();
        CG::root->addChild(clip);
        return clip;
    };
    const auto first = corecode::create<CTitleTextEffect>(logo(0xF0F0F0));
    const auto again = corecode::create<CTitleTextEffect>(logo(0xF0F0F0));
    const auto other = corecode::create<CTitleTextEffect>(logo(0x80F0F0));
    ASSERT_NE(first->m_pBlurryImg, nullptr);
    EXPECT_EQ(again->m_pBlurryImg->bitmapData(), first->m_pBlurryImg->bitmapData());
    EXPECT_NE(other->m_pBlurryImg->bitmapData(), first->m_pBlurryImg->bitmapData());
    EXPECT_EQ(CTitleTextEffect::glowCacheSize(), 2u);

    // The kept copy has the pixels a fresh blur gives.
    CTitleTextEffect::clearGlowCache();
    const auto fresh = corecode::create<CTitleTextEffect>(logo(0xF0F0F0));
    const auto& kept = *first->m_pBlurryImg->bitmapData();
    EXPECT_NE(fresh->m_pBlurryImg->bitmapData().get(), &kept);
    EXPECT_EQ(fresh->m_pBlurryImg->bitmapData()->getPixels(kept.rect()), kept.getPixels(kept.rect()));
    for (const auto& glow : {first, again, other, fresh}) glow->destructor();
}
