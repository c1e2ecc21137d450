/*
 * Loads the demo area's two libraries, then checks that every dust map has bright-red pixels and a
 * dark corner, and that every effect clip and particle sheet named here loads with a positive
 * width.
 */
#include "platform/flash/display/BitmapData.h"
#include "tests/framework/effects/EffectsTestEnv.h"
#include "tools/demo-data/DemoAreas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The demo data set carries every picture the scene effects and the title sky ask for.
class EffectsDemoDataTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        const demodata::AreaData area = demodata::frameworkArea();
        loadLibraries(area.assets, area.effects);
    }
};

TEST_F(EffectsDemoDataTest, DustMapsHaveBrightRedWhereMotesMaySpawn) {
    for (const char* name : {"Cdust_map_attic", "Cdust_map_church", "Cdust_map_conservatory", "Cdust_map_hallway",
                             "Cdust_map_main_bedroom", "Cdust_map_prelobby", "Cdust_map_title", "Cdust_mask_bathroom",
                             "Cdust_mask_beehives"}) {
        // Bitmaps are looked up by library-qualified id, here with the "assets:" prefix.
        const auto map = CG::assetLoader->getBitmapData(std::string("assets:") + name);
        ASSERT_TRUE(map) << name;
        int bright = 0;
        // Samples every fourth pixel in both directions and counts those whose red byte is above
        // 0x80: 0xC01010 counts, 0x800000 does not.
        for (int y = 0; y < map->height(); y += 4)
            for (int x = 0; x < map->width(); x += 4)
                if ((map->getPixel(x, y) & 0xFF0000) > 0x800000) ++bright;
        EXPECT_GT(bright, 0) << name;
        // Dark around the edges, so the motes gather in the middle.
        EXPECT_LE(map->getPixel(0, 0) & 0xFF0000, 0x800000u) << name;
    }
}

TEST_F(EffectsDemoDataTest, TheEffectAndSkyClipsExist) {
    for (const char* id : {"effect_assets_flash:CParticle_img_glow2_mc", "effect_assets_flash:CRollingFogImg1",
                           "effect_assets_flash:CLightGlowImg", "assets:CCloud_0", "assets:CCloud_1", "assets:CCloud_2",
                           "assets:CCloud_3", "assets:CBird_anim"}) {
        const auto clip = CG::assetLoader->getMovieClip(id);
        ASSERT_TRUE(clip) << id;
        // A positive width shows that the clip has something to draw.
        EXPECT_GT(clip->width(), 0) << id;
    }
}

TEST_F(EffectsDemoDataTest, TheParticleTileSheetsExist) {
    for (const char* id : {"effect_assets_flash:CParticle_img_star2", "effect_assets_flash:CParticle_img_cloud1",
                           "effect_assets_flash:CParticle_img_cloud2"}) {
        // These sheets are read as bitmaps, not as movie clips.
        const auto image = CG::assetLoader->getBitmapData(id);
        ASSERT_TRUE(image) << id;
        EXPECT_GT(image->width(), 0) << id;
    }
}

} // namespace
