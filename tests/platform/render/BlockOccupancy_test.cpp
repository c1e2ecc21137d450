#include "platform/render/BlockOccupancy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using platform::render::BlockOccupancy;
using Block = BlockOccupancy::Block;

namespace {

// A premultiplied image of w x h (rows `stride` pixels apart) made by `pixel`.
std::vector<uint32_t> image(int w, int h, int stride, const std::function<uint32_t(int, int)>& pixel) {
    std::vector<uint32_t> px(size_t(stride) * size_t(h), 0xDEADBEEFu); // padding must never count
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * size_t(stride) + size_t(x)] = pixel(x, y);
    return px;
}

std::string describe(const BlockOccupancy& b) {
    std::string s;
    for (int r = 0; r < b.rows(); ++r) {
        for (int c = 0; c < b.columns(); ++c) s += "COM"[int(b.at(c, r))];
        s += r + 1 < b.rows() ? "/" : "";
    }
    return s;
}

TEST(BlockOccupancy, ClassifiesEachBlockByAllItsPixels) {
    const struct {
        const char* name;
        int w, h, stride;
        std::function<uint32_t(int, int)> pixel;
        const char* expected; // per block row: C clear, O opaque, M mixed
    } cases[] = {
        {"all clear, partial blocks", 70, 65, 72, [](int, int) { return 0u; }, "CC/CC"},
        {"all opaque, partial blocks", 130, 10, 130, [](int x, int) { return 0xFF000000u | uint32_t(x); }, "OOO"},
        {"left clear, right opaque", 128, 64, 128, [](int x, int) { return x < 64 ? 0u : 0xFF102030u; }, "CO"},
        {"one translucent pixel in the last, partial block", 100, 70, 100,
         [](int x, int y) { return x == 99 && y == 69 ? 0x80404040u : 0u; }, "CC/CM"},
        {"one opaque pixel among clear ones", 64, 64, 64,
         [](int x, int y) { return x == 3 && y == 60 ? 0xFFFFFFFFu : 0u; }, "M"},
        // Not clear: OVER adds a colour even without alpha, so such a block must be drawn.
        {"a colour without alpha", 64, 64, 64, [](int x, int y) { return x == 10 && y == 10 ? 0x00000001u : 0u; }, "M"},
        {"opaque but one pixel short of full alpha", 64, 64, 64,
         [](int x, int y) { return x == 63 && y == 0 ? 0xFE000000u : 0xFF000000u; }, "M"},
        {"smaller than a block", 3, 2, 4, [](int, int) { return 0xFF000000u; }, "O"},
    };
    for (const auto& c : cases) {
        const auto px = image(c.w, c.h, c.stride, c.pixel);
        EXPECT_EQ(describe(BlockOccupancy(px.data(), c.w, c.h, c.stride)), c.expected) << c.name;
    }
}

// The map is learnt on the second draw of the same content and forgotten when the content changes.
TEST(BlockOccupancy, IsLearntOnTheSecondDrawAndForgottenOnChange) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 64);
    EXPECT_EQ(BlockOccupancy::forDraw(s), nullptr) << "never attached";
    BlockOccupancy::attach(s);
    EXPECT_EQ(BlockOccupancy::forDraw(s), nullptr);
    const BlockOccupancy* learnt = BlockOccupancy::forDraw(s);
    ASSERT_NE(learnt, nullptr);
    EXPECT_EQ(describe(*learnt), "CC");

    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    px[70] = 0xFF000000u;
    cairo_surface_mark_dirty(s);
    BlockOccupancy::invalidate(s);
    EXPECT_EQ(BlockOccupancy::forDraw(s), nullptr);
    learnt = BlockOccupancy::forDraw(s);
    ASSERT_NE(learnt, nullptr);
    EXPECT_EQ(describe(*learnt), "CM");
    cairo_surface_destroy(s);

    // An opaque (RGB24) surface has nothing to learn.
    cairo_surface_t* opaque = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
    BlockOccupancy::attach(opaque);
    BlockOccupancy::forDraw(opaque);
    EXPECT_EQ(BlockOccupancy::forDraw(opaque), nullptr);
    cairo_surface_destroy(opaque);
}

} // namespace
