#pragma once
#include "engine/CMainTimer.h"
#include "engine/UniformRandom.h"
#include "tests/framework/FrameworkTestEnv.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

// The framework fixture with a seeded random source and the two libraries the effects read:
// "assets" (dust maps, clouds, birds) and "effect_assets_flash" (mote, fog and glow images),
// both written from symbol tables by the test.
class EffectsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        seed(1234);
    }
    void TearDown() override {
        corecode::UniformRandom::setSource(nullptr);
        FrameworkTest::TearDown();
    }

    // A repeatable uniform source; `calls` counts the numbers drawn.
    void seed(std::uint32_t value) {
        auto engine = std::make_shared<std::mt19937>(value);
        corecode::UniformRandom::setSource([this, engine] {
            ++calls;
            return std::generate_canonical<double, 53>(*engine) * 0.9999999;
        });
    }
    // Every draw returns `value` (below 1).
    void fixRandom(double value) {
        corecode::UniformRandom::setSource([this, value] {
            ++calls;
            return value;
        });
    }

    static void loadLibraries(const demodata::LibrarySymbols& assets, const demodata::LibrarySymbols& effects) {
        CG::assetLoader = std::make_shared<corecode::CAssetLoader>();
        load(assets, "assets");
        load(effects, "effect_assets_flash");
    }

    std::int64_t calls = 0;

private:
    static void load(const demodata::LibrarySymbols& symbols, const std::string& name) {
        demodata::LibrarySymbols plainSymbols = symbols;
        for (auto& c : plainSymbols.clips) c.caption = false;
        demodata::LibraryWriter writer(name + ".swf");
        writer.add(plainSymbols, "test");
        std::vector<uint8_t> bytes = writer.build();
        ASSERT_FALSE(bytes.empty()) << ::testing::PrintToString(writer.errors());
        ASSERT_NE(CG::assetLoader->loadSwfFromByteArray(std::move(bytes), name, nullptr), nullptr);
    }
};
