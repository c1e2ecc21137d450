/*
 * Renders dust, rolling fog, a light glow and three particle engines over a flat dark background,
 * collecting eight frames into one wide strip. Each test checks its effects against a strip
 * rendered before any effect was added, and checks that the first and last frames differ. The
 * fixture loads the demo libraries and halves the root sprite's scale, and each strip gets a fresh
 * renderer. The tests create the effects, add them to the root, drive their update methods through
 * the strip's callback, and call every destructor at the end.
 */
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CParticleEngine.h"
#include "framework/effects/CRollingFogEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "platform/backend/headless/PngWriter.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Sprite.h"
#include "platform/render/Renderer.h"
#include "tests/framework/effects/EffectsTestEnv.h"
#include "tools/demo-data/DemoAreas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Renders the effects on the demo art as a strip of frames and checks that they show and move.
// With QUILLANE_SHOTS set to a folder the strips are also written there as PNG files.
class EffectsPictureTest : public EffectsTest {
protected:
    // The root's 0.5 scale halves the 1363 x 768 background to about 682 x 384, so a strip is 682
    // * 8 = 5456 pixels wide.
    static constexpr int kW = 682, kH = 384, kFrames = 8;

    void SetUp() override {
        EffectsTest::SetUp();
        const demodata::AreaData area = demodata::frameworkArea();
        loadLibraries(area.assets, area.effects);
        // The opaque background gives the plain strip a nonzero brightness to compare against.
        auto background = std::make_shared<flash::display::BitmapData>(1363, 768, false, 0xFF1B2233);
        root->addChild(std::make_shared<flash::display::Bitmap>(background));
        root->set_scaleX(0.5);
        root->set_scaleY(0.5);
    }

    // kFrames frames, `step` updates apart, side by side.
    std::shared_ptr<flash::display::BitmapData> strip(const std::function<void()>& update, int step) {
        auto out = std::make_shared<flash::display::BitmapData>(kW * kFrames, kH, true, 0);
        platform::render::Renderer renderer;
        flash::display::BitmapData frameImage(kW, kH, true, 0);
        for (int f = 0; f < kFrames; ++f) {
            // Updates run before each render, so frame 0 already shows `step` updates, and the
            // strip covers kFrames * step updates in all.
            for (int i = 0; i < step; ++i) update();
            renderer.nextFrame();
            renderer.render(*root, platform::render::RenderTarget::of(frameImage), {});
            // Frame f lands at x = f * kW, so frame 3 starts at 2046.
            out->copyPixels(frameImage, frameImage.rect(), {double(f * kW), 0});
        }
        return out;
    }
    static void save(const flash::display::BitmapData& image, const std::string& name) {
        // Nothing is written when the variable is unset or empty.
        if (const char* folder = std::getenv("QUILLANE_SHOTS"); folder && *folder)
            platform::backend::PngWriter::write(image, std::string(folder) + "/" + name);
    }
    // Sum of the red, green and blue of a frame of the strip.
    static double brightness(const flash::display::BitmapData& image, int frame) {
        double sum = 0;
        for (uint32_t p : image.getPixels({double(frame * kW), 0, double(kW), double(kH)}))
            sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        return sum;
    }
    static bool framesDiffer(const flash::display::BitmapData& image, int a, int b) {
        // The comparison is exact, so a single changed pixel makes the frames differ.
        return image.getPixels({double(a * kW), 0, double(kW), double(kH)}) !=
               image.getPixels({double(b * kW), 0, double(kW), double(kH)});
    }

    std::shared_ptr<flash::display::Sprite> root = std::make_shared<flash::display::Sprite>();
};

TEST_F(EffectsPictureTest, DustFogAndLightBrightenTheSceneAndMove) {
    // This baseline is rendered before any effect is added, so only the background shows.
    const auto plain = strip([] {}, 1);

    auto dust = flash::display::create<CSceneDustEffect>();
    // The fields are set, and the clip is added to the root, before dynamicallyCreateImage is
    // called.
    dust->__MaxDustMotes = 40;
    dust->__spawn_chance = 2;
    dust->__alpha = 1;
    root->addChild(dust);
    dust->dynamicallyCreateImage("Cdust_map_title");
    std::vector<std::shared_ptr<CRollingFogEffect>> fogs;
    // Four fog bands at y = 300, 390, 480 and 570.
    for (int i = 0; i < 4; ++i) {
        auto fog = flash::display::create<CRollingFogEffect>();
        fog->set_y(300 + i * 90);
        fog->__speed = 8;
        root->addChild(fog);
        fog->dynamicallyCreateImage();
        fogs.push_back(fog);
    }
    auto light = flash::display::create<CLightEffect>();
    light->__light_image = "CLightGlowImg";
    light->__speed = 40;
    light->set_x(900);
    light->set_y(120);
    root->addChild(light);
    light->dynamicallyCreateImage();

    // Ten updates per frame, so 80 updates across the strip.
    const auto shot = strip(
        [&] {
            dust->update();
            for (auto& f : fogs) f->update();
            light->update();
        },
        10);
    save(*shot, "dust_fog_light.png");
    // Frame 0 must be more than 20% brighter than the plain strip's frame 0.
    EXPECT_GT(brightness(*shot, 0), brightness(*plain, 0) * 1.2);
    EXPECT_TRUE(framesDiffer(*shot, 0, kFrames - 1));
    dust->destructor();
    for (auto& f : fogs) f->destructor();
    light->destructor();
}

TEST_F(EffectsPictureTest, SmokeFireAndSplashParticlesShowAndMove) {
    const auto plain = strip([] {}, 1);
    // Builds an engine with shared defaults and lets `tune` override them. It then calls init,
    // which sees the tuned values, and runs 100 updates before any frame is captured.
    auto engine = [&](double x, double y, const std::function<void(CParticleEngine&)>& tune) {
        auto e = flash::display::create<CParticleEngine>();
        e->set_x(x);
        e->set_y(y);
        e->m_szRotationDir = "both";
        e->m_bOrientToPath = false;
        e->m_bScaleSizeToVelocity = false;
        e->m_nLongevityRandom = 0;
        e->m_nScaleIn = 0;
        e->m_nMaxScaleRandom = 21;
        e->m_nRotationSpeed = 0;
        e->m_nGravity = 0;
        e->m_nTintAmount = 100;
        tune(*e);
        e->setFinishOnParticleAmt(-1);
        e->init(false);
        root->addChild(e);
        for (int i = 0; i < 100; ++i) e->update();
        return e;
    };
    // The pit's smoke and fire, and a splash, with the locations' numbers.
    auto smoke = engine(240, 500, [](CParticleEngine& e) {
        e.m_szParticleMC = "CParticle_img_cloud2";
        e.m_nRadiusX = 73, e.m_nRadiusY = 34, e.m_nLongevity = 86, e.m_nBirthRate = 14.6;
        e.m_nFadeInOpacity = 0.13, e.m_nFadeOutOpacity = 0.28, e.m_nMaxOpacity = 0.81, e.m_nScaleOut = 0;
        // A direction of 4.71238898038469 is 3π/2 radians.
        e.m_nVelocity = 11, e.m_nDirection = 4.71238898038469, e.m_nSpread = 0.12566370614359174;
        e.m_nStartCol = 0x000000, e.m_nEndCol = 0x636B81;
    });
    auto fire = engine(240, 497, [](CParticleEngine& e) {
        e.m_szParticleMC = "CParticle_img_cloud2";
        e.m_nRadiusX = 52, e.m_nRadiusY = 32, e.m_nLongevity = 51, e.m_nBirthRate = 6.6;
        e.m_nFadeInOpacity = 0.07, e.m_nFadeOutOpacity = 0.15, e.m_nMaxOpacity = 0.81, e.m_nScaleOut = 0.26;
        e.m_nMaxScale = 0.81, e.m_nVelocity = 9, e.m_nDirection = 4.649557127312894;
        e.m_nStartCol = 0xFF6600, e.m_nEndCol = 0xFFFF33, e.m_nBlendMode = 8;
    });
    auto splash = engine(900, 600, [](CParticleEngine& e) {
        e.m_szParticleMC = "CParticle_img_cloud1";
        e.m_nRadiusX = 17, e.m_nRadiusY = 10, e.m_nLongevity = 25, e.m_nBirthRate = 1.8;
        e.m_nFadeInOpacity = 0.1, e.m_nFadeOutOpacity = 0.42, e.m_nMaxScale = 0.25, e.m_nMaxScaleRandom = 71;
        e.m_nGravity = 40, e.m_nVelocity = 34, e.m_nDirection = 4.71238898038469;
        e.m_nSpread = 0.2827433388230814, e.m_nResistance = 26, e.m_nStartCol = 0xFFFFFF, e.m_nEndCol = 0xFFFFFF;
    });
    const auto shot = strip(
        [&] {
            smoke->update();
            fire->update();
            splash->update();
        },
        6);
    save(*shot, "smoke_fire_splash.png");
    // Only a change is required here, not greater brightness.
    EXPECT_NE(brightness(*shot, 0), brightness(*plain, 0));
    EXPECT_TRUE(framesDiffer(*shot, 0, kFrames - 1));
    // Loops over the addresses of the three shared pointers to call each engine's destructor.
    for (auto* e : {&smoke, &fire, &splash}) (*e)->destructor();
}

} // namespace
