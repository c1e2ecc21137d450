#pragma once
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/DisplayObject.h"
#include "platform/flash/display/Shape.h"
#include "platform/render/Renderer.h"
#include "platform/render/Steps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace render_test {

using flash::display::BitmapData;

// Straight ARGB colours compared channel by channel within a tolerance.
inline ::testing::AssertionResult colorNear(uint32_t actual, uint32_t expected, int tolerance) {
    for (int s = 0; s < 32; s += 8) {
        const int a = int((actual >> s) & 0xFF), e = int((expected >> s) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "0x%08X, expected 0x%08X (+-%d)", actual, expected, tolerance);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

#define EXPECT_PIXEL(bitmap, x, y, argb, tol)                                                                          \
    EXPECT_TRUE(::render_test::colorNear((bitmap).getPixel32((x), (y)), (argb), (tol)))                                \
        << "at (" << (x) << ", " << (y) << ")"

// A bitmap filled with one straight ARGB colour.
inline std::shared_ptr<BitmapData> filled(int w, int h, uint32_t argb, bool transparent = true) {
    return std::make_shared<BitmapData>(w, h, transparent, argb);
}

// Renders root into a new bitmap cleared to `background`.
inline std::shared_ptr<BitmapData> renderInto(platform::render::Renderer& r, const flash::display::DisplayObject& root,
                                              int w, int h, uint32_t background = 0xFFFFFFFF,
                                              platform::render::RenderOptions options = {}) {
    auto target = filled(w, h, background);
    options.clearColor = background;
    r.render(root, platform::render::RenderTarget::of(*target), options);
    return target;
}

// A rectangle of one colour in a new shape.
inline std::shared_ptr<flash::display::Shape> box(double x, double y, double w, double h, uint32_t rgb,
                                                  double alpha = 1) {
    auto s = std::make_shared<flash::display::Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// Where tests may write files a person can look at afterwards.
inline std::string scratchDir() {
    const char* d = std::getenv("QUILLANE_TEST_TMP");
    return d && *d ? d : "/tmp";
}

// The wide step widths this processor runs (a kernel is checked at each against one pixel at a
// time).
inline std::vector<platform::render::Steps> wideStepsHere() {
    using platform::render::Steps;
    std::vector<Steps> all;
    for (const Steps s : {Steps::Avx2, Steps::Avx512})
        if (platform::render::stepsHere(s) == s) all.push_back(s);
    return all;
}

inline const char* nameOf(platform::render::Steps s) {
    using platform::render::Steps;
    return s == Steps::One ? "one pixel at a time" : s == Steps::Avx2 ? "eight pixels with AVX2" : "eight with AVX-512";
}

} // namespace render_test
