// Scene effects and particle emitters written as data: fog bands and emitters made from presets.
#include "framework/effects/CRollingFogEffect.h"
#include "framework/kit/EffectPresets.h"
#include "platform/flash/display/Sprite.h"
#include "tests/framework/effects/EffectsTestEnv.h"

namespace {

// Fixture that loads a library holding the fog clip "CRollingFogImg1" and the bitmap
// "CParticle_img_cloud1", then puts a fresh Sprite on the stage as `root` for each test to parent
// the fog bands on.
class EffectPresetsTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        demodata::LibrarySymbols effects;
        effects.clips = {demodata::clip("CRollingFogImg1", {0, 0, 200, 50})};
        effects.bitmaps = {{"CParticle_img_cloud1", 32, 32, demodata::Pattern::RadialGlow, 0xFFFFFFFF}};
        loadLibraries({}, effects);
        root = flash::display::create<flash::display::Sprite>();
        stage()->addChild(root);
    }
    void TearDown() override {
        // Detaches `root` only while it still has a parent, then runs the base teardown last so
        // the stage is still there while the sprite is removed.
        if (root && root->parent()) root->parent()->removeChild(root);
        root = nullptr;
        EffectsTest::TearDown();
    }
    // Counts how many registered main-timer callbacks carry this exact name, duplicates included,
    // so two fog bands give 2 and a disposed set gives 0.
    static int timerCount(const std::string& name) {
        const auto names = corecode::CMainTimer::callbackNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    std::shared_ptr<flash::display::Sprite> root;
};

} // namespace

TEST_F(EffectPresetsTest, AFogBandSitsWhereItsPresetSaysAtItsSizeAndGoesWithTheScene) {
    // The first preset leaves `additive` unset and the test expects ADD blending for it; the
    // second sets it to false and expects NORMAL, so leaving `additive` out gives the additive
    // look.
    const std::vector<kit::Effect> presets{
        kit::Fog{.x = 800.25, .y = 111.8, .width = 494.35, .height = 124.25, .speed = 0.35, .alpha = 0.5},
        kit::Fog{
            .x = 260.1, .y = 405.4, .width = 767.75, .height = 192.15, .speed = 0.45, .alpha = 0.8, .additive = false},
    };
    kit::SceneEffects effects;
    effects.add(*root, presets);
    ASSERT_EQ(effects.fogs().size(), 2u);
    const auto& first = effects.fogs()[0];
    EXPECT_EQ(first->parent(), root.get());
    EXPECT_DOUBLE_EQ(first->x(), 800.25);
    EXPECT_DOUBLE_EQ(first->y(), 111.8);
    EXPECT_NEAR(first->width(), 494.35, 1e-6);
    EXPECT_NEAR(first->height(), 124.25, 1e-6);
    // Speed and alpha are read straight from the fog effect's own fields, because they drive the
    // animation rather than the display object.
    EXPECT_DOUBLE_EQ(first->__speed, 0.35);
    EXPECT_DOUBLE_EQ(first->__alpha, 0.5);
    EXPECT_EQ(first->blendMode(), flash::display::BlendMode::ADD);
    EXPECT_EQ(effects.fogs()[1]->blendMode(), flash::display::BlendMode::NORMAL);
    // Scene order: the later band above the earlier one.
    EXPECT_LT(root->getChildIndex(first.get()), root->getChildIndex(effects.fogs()[1].get()));
    // Each band registers its own timer callback under the effect's name, one per preset.
    EXPECT_EQ(timerCount("CRollingFogEffect"), 2);
    // After dispose and one frame the test expects no timer callbacks, no children left under
    // `root` and an empty fog list.
    effects.dispose();
    frame(); // flagged callbacks leave at the next pass
    EXPECT_EQ(timerCount("CRollingFogEffect"), 0);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_TRUE(effects.fogs().empty());
}
