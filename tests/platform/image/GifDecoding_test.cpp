/*
 * Tests the GIF path of `decodeImage`. Each test builds a one-frame GIF from a four-colour palette
 * with the shared `encodeGif` fixture, decodes it, and checks each ARGB pixel against the palette.
 * The tests cover a transparent index, interlaced row order, and a frame smaller than the logical
 * screen.
 */
#include "platform/flash/display/BitmapData.h"
#include "platform/image/ImageDecoder.h"
#include "tests/platform/image/ImageFixtures.h"

#include <gtest/gtest.h>

using namespace quillane::test;
using platform::image::decodeImage;

namespace {
// Four entries, a power of two as `GifImage` needs; every index the tests use lies in 0..3.
const std::vector<GifColorType> kColours = {{10, 20, 30}, {200, 0, 0}, {0, 200, 0}, {0, 0, 200}};

// The pixel expected for an index: alpha 255 plus the palette colour. For example, index 3 gives
// 0xFF0000C8.
uint32_t opaque(int index) {
    const GifColorType& c = kColours[size_t(index)];
    return argb(255, c.Red, c.Green, c.Blue);
}

// Makes the screen the same size as the frame and fills the indices row by row from the callback.
GifImage frame(int w, int h, int (*index)(int x, int y)) {
    GifImage img;
    img.screenWidth = img.width = w;
    img.screenHeight = img.height = h;
    img.colours = kColours;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.indices.push_back(uint8_t(index(x, y)));
    return img;
}
} // namespace

TEST(GifDecoding, FirstFrameWithItsTransparentIndex) {
    // Index 2 is made transparent. For example, (1,1) gives index 2 and must decode to 0, while
    // (2,1) gives index 3 and stays opaque.
    GifImage img = frame(5, 3, [](int x, int y) { return (x + y) % 4; });
    img.transparent = 2;
    const Bytes gif = encodeGif(img);
    auto bmp = decodeImage(gif.data(), gif.size());
    ASSERT_TRUE(bmp);
    EXPECT_TRUE(bmp->transparent());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const int index = (x + y) % 4;
            // A transparent pixel must be all zero, not just alpha zero.
            EXPECT_EQ(bmp->data()[y * 5 + x], index == 2 ? 0u : opaque(index)) << x << "," << y;
        }
}

// Guards the row order of interlaced frames (four passes over rows 0, 4, 2 and 1 mod 8).
TEST(GifDecoding, InterlacedRowsLandInPlace) {
    // With 19 rows the passes cover rows 0,8,16, then 4,12, then 2,6,..,18, then 1,3,..,17. Each
    // row's index is y % 4, so a row placed in the wrong pass shows the wrong colour.
    GifImage img = frame(3, 19, [](int, int y) { return y % 4; });
    img.interlace = true;
    const Bytes gif = encodeGif(img);
    auto bmp = decodeImage(gif.data(), gif.size());
    ASSERT_TRUE(bmp);
    // No transparent index is set, so the decoded bitmap must report itself opaque.
    EXPECT_FALSE(bmp->transparent());
    for (int y = 0; y < 19; ++y) EXPECT_EQ(bmp->data()[y * 3 + 1], opaque(y % 4)) << "row " << y;
}

// A frame smaller than the logical screen sits at its offset; the rest of the canvas is clear.
TEST(GifDecoding, FrameInsideALargerScreenLeavesTheRestClear) {
    // A 2x2 frame of index 1 placed at (3,1) on a 6x4 screen.
    GifImage img = frame(2, 2, [](int, int) { return 1; });
    img.screenWidth = 6;
    img.screenHeight = 4;
    img.left = 3;
    img.top = 1;
    const Bytes gif = encodeGif(img);
    auto bmp = decodeImage(gif.data(), gif.size());
    ASSERT_TRUE(bmp);
    ASSERT_EQ(bmp->width(), 6);
    ASSERT_EQ(bmp->height(), 4);
    // The bitmap counts as transparent because the canvas outside the frame is clear.
    EXPECT_TRUE(bmp->transparent());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            // The frame covers x 3..4 and y 1..2; every other pixel must be 0.
            const bool inside = x >= 3 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(bmp->data()[y * 6 + x], inside ? opaque(1) : 0u) << x << "," << y;
        }
}
