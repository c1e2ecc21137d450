#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "platform/app/Application.h"
#include "platform/flash/display/BitmapData.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/support/GameHarness.h"
#include "tools/demo-data/PlaceholderArt.h"

#include <gtest/gtest.h>

namespace {

using testsupport::GameHarness;

int brightness(uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }

// A person looking at a frame must see which symbol is shown: its colour, its name, its picture.
TEST(DemoArtOnScreen, APlaceholderShowsItsColourAndItsNameAndAnEffectShowsItsPicture) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    const auto door = CG::assetLoader->getMovieClip("assets:hint_cellar_door");           // 320 x 200
    const auto glow = CG::assetLoader->getMovieClip("effect_assets_flash:CLightGlowImg"); // 256 x 256
    ASSERT_NE(door, nullptr);
    ASSERT_NE(glow, nullptr);
    door->set_x(100);
    door->set_y(100);
    glow->set_x(600);
    glow->set_y(100);
    CG::layers->addChildToLayer(door, "scene");
    CG::layers->addChildToLayer(glow, "scene");
    game.runFrames(1);
    const flash::display::BitmapData* frame = game.application().renderFrame();
    ASSERT_NE(frame, nullptr);

    const uint32_t colour = demodata::PlaceholderArt::colorFor("hint_cellar_door") & 0xFFFFFF;
    EXPECT_EQ(frame->getPixel(110, 110), colour);
    EXPECT_EQ(frame->getPixel(410, 290), colour);
    EXPECT_EQ(frame->getPixel(90, 110), 0u); // outside the box, the black stage
    // The caption across the middle of the box: some pixels in its row are text, not plate.
    int text = 0;
    for (int x = 110; x < 410; ++x)
        if (frame->getPixel(x, 200) != colour) ++text;
    EXPECT_GT(text, 10);
    // The glow is bright at its centre and fades out towards its edge.
    EXPECT_GT(brightness(frame->getPixel(728, 228)), 500);
    EXPECT_LT(brightness(frame->getPixel(605, 105)), 30);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

} // namespace
