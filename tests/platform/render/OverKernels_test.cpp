#include "platform/render/OverKernels.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <vector>

using platform::render::OverKernels;

namespace {

// Premultiplied pixels of every kind the loops branch on: clear, opaque, translucent, and
// out-of-range ones (a colour above its alpha, a colour with no alpha) whose sums saturate.
std::vector<uint32_t> mixedPixels(int count, uint32_t seed) {
    std::vector<uint32_t> out(static_cast<size_t>(count));
    uint32_t s = seed;
    for (auto& p : out) {
        s = s * 1664525u + 1013904223u;
        const uint32_t kind = (s >> 28) % 6, a = (s >> 8) & 0xFF;
        switch (kind) {
            case 0: p = 0; break;
            case 1: p = 0xFF000000u | (s & 0xFFFFFF); break;
            case 2: p = a << 24 | ((s % (a + 1)) << 16) | (((s >> 3) % (a + 1)) << 8) | ((s >> 5) % (a + 1)); break;
            case 3: p = 0x10FFFFFFu; break; // colour above alpha
            case 4: p = s & 0xFF; break;    // colour without alpha
            default: p = s; break;
        }
    }
    return out;
}

// The compositor's OVER of src onto dst, one row, through cairo.
std::vector<uint32_t> cairoOver(std::vector<uint32_t> dst, const std::vector<uint32_t>& src) {
    const int n = int(dst.size());
    if (n == 0) return dst;
    cairo_surface_t* d = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(dst.data()),
                                                             CAIRO_FORMAT_ARGB32, n, 1, n * 4);
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(src.data())), CAIRO_FORMAT_ARGB32, n, 1, n * 4);
    cairo_t* cr = cairo_create(d);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    cairo_surface_finish(d);
    cairo_surface_destroy(d);
    return dst;
}

// Lengths around the eight-pixel steps of the wide loops, so every tail length is met.
constexpr int kLengths[] = {0, 1, 7, 8, 9, 15, 16, 17, 31, 64, 67, 1000};

TEST(OverKernels, ImageRowsMatchTheCompositor) {
    for (int n : kLengths) {
        const auto src = mixedPixels(n, 7u + uint32_t(n)), dst = mixedPixels(n, 99u + uint32_t(n));
        const auto expected = cairoOver(dst, src);
        auto wide = dst, plain = dst;
        OverKernels::image(wide.data(), src.data(), n);
        OverKernels::imagePlain(plain.data(), src.data(), n);
        EXPECT_EQ(wide, expected) << "length " << n;
        EXPECT_EQ(plain, expected) << "length " << n;
    }
}

TEST(OverKernels, SolidRowsMatchTheCompositor) {
    const uint32_t colours[] = {0xAA000000u, 0x80402010u, 0x01010101u, 0xFEFEFEFEu, 0x00000000u, 0x20FFFFFFu};
    for (uint32_t colour : colours)
        for (int n : kLengths) {
            const auto dst = mixedPixels(n, 5u + uint32_t(n));
            const auto expected = cairoOver(dst, std::vector<uint32_t>(size_t(n), colour));
            auto wide = dst, plain = dst;
            OverKernels::solid(wide.data(), n, colour);
            OverKernels::solidPlain(plain.data(), n, colour);
            EXPECT_EQ(wide, expected) << std::hex << colour << std::dec << " length " << n;
            EXPECT_EQ(plain, expected) << std::hex << colour << std::dec << " length " << n;
        }
}

// Rows starting off the 32-byte grid and ending mid-step leave the pixels beside them alone.
TEST(OverKernels, RowsTouchOnlyTheirOwnPixels) {
    const auto src = mixedPixels(64, 3), base = mixedPixels(64, 4);
    auto dst = base;
    OverKernels::image(dst.data() + 3, src.data() + 3, 21);
    OverKernels::solid(dst.data() + 40, 13, 0x80808080u);
    for (int i : {0, 1, 2, 24, 25, 39, 53, 63}) EXPECT_EQ(dst[size_t(i)], base[size_t(i)]) << "pixel " << i;
}

} // namespace
