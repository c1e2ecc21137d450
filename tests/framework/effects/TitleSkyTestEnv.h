/*
 * Sets up the effects fixture with only an "assets" library: four cloud clips 300 to 360 wide and
 * a four-frame bird clip.
 */
#pragma once
#include "tests/framework/effects/EffectsTestEnv.h"

// The clouds' and the bird's clips in "assets".
class TitleSkyTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        demodata::LibrarySymbols assets;
        for (int i = 0; i < 4; ++i)
            assets.clips.push_back(demodata::clip("CCloud_" + std::to_string(i), {0, 0, 300.0 + 20 * i, 120}));
        assets.clips.push_back(demodata::clip("CBird_anim", {-20, -8, 40, 16}).withFrames(4));
        loadLibraries(assets, {});
    }
};
