/*
 * Checks BitmapData's pixel model. The 32-bit accessors speak straight ARGB while data() holds
 * premultiplied words. Reads outside the bitmap give 0 and writes there do nothing. Opaque bitmaps
 * force alpha to FF. setPixels clips against the bitmap. Impossible sizes give an invalid bitmap
 * with one trace each. copyPixels works onto the same bitmap, and a clone outlives dispose of its
 * source.
 */
#include "platform/flash/display/BitmapData.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

using flash::display::BitmapData;

TEST(BitmapData, PixelAccessorsSpeakStraightColour) {
    BitmapData bd(4, 4, true, 0x00000000);
    bd.setPixel32(1, 1, 0x80FF0000);
    // Index 5 is row 1 times width 4 plus column 1. Alpha 0x80 scales red 0xFF down to 0x80.
    EXPECT_EQ(bd.data()[5], 0x80800000u); // stored premultiplied
    EXPECT_EQ(bd.getPixel32(1, 1), 0x80FF0000u);
    EXPECT_EQ(bd.getPixel(1, 1), 0xFF0000u);
    EXPECT_EQ(bd.getPixel32(9, 9), 0u); // outside reads nothing
    bd.setPixel32(-1, 0, 0xFFFFFFFF);   // outside writes nothing
    const auto v = bd.version();
    bd.fillRect({2, 2, 10, 10}, 0xFF00FF00);
    // fillRect bumps the version even though its rectangle runs past the bitmap edge.
    EXPECT_NE(bd.version(), v);
    EXPECT_EQ(bd.getPixel32(3, 3), 0xFF00FF00u);
}

TEST(BitmapData, OpaqueBitmapsIgnoreAlpha) {
    BitmapData bd(2, 2, false, 0x00123456);
    EXPECT_EQ(bd.getPixel32(0, 0), 0xFF123456u);
    bd.setPixel32(0, 0, 0x00ABCDEF);
    EXPECT_EQ(bd.getPixel32(0, 0), 0xFFABCDEFu);
}

TEST(BitmapData, SetPixelsClipsButKeepsTheSourceRowWidth) {
    BitmapData bd(3, 3, true, 0);
    const uint32_t rows[] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};
    // In a 3 x 3 bitmap only (2,2) of the 2 x 2 rectangle is inside; the source is still read with
    // a row width of 2.
    bd.setPixels({2, 2, 2, 2}, rows); // only the top-left source pixel lands
    EXPECT_EQ(bd.getPixel32(2, 2), 0xFF000001u);
    // x = -1 clips the first column, so (0,0) takes source pixel 1 and (0,1) takes source pixel 3.
    bd.setPixels({-1, 0, 2, 2}, rows);
    EXPECT_EQ(bd.getPixel32(0, 0), 0xFF000002u);
    EXPECT_EQ(bd.getPixel32(0, 1), 0xFF000004u);
}

TEST(BitmapData, RefusesInsaneSizes) {
    quillane::test::TraceCapture traces;
    const std::pair<int, int> sizes[] = {{0, 10}, {-5, 10}, {100000, 1}, {16384, 16384}};
    for (auto [w, h] : sizes) {
        BitmapData bd(w, h);
        EXPECT_FALSE(bd.valid());
        EXPECT_EQ(bd.getPixel32(0, 0), 0u);
    }
    // One trace per refused size, four in all.
    EXPECT_EQ(traces.lines().size(), 4u);
}

TEST(BitmapData, CopyPixelsOntoItselfAndDispose) {
    BitmapData bd(4, 1, true, 0);
    bd.setPixel32(0, 0, 0xFF000010);
    bd.setPixel32(1, 0, 0xFF000020);
    // The ranges overlap, shifting the pixels right by one; the results show each source pixel is
    // read before it is overwritten.
    bd.copyPixels(bd, {0, 0, 2, 1}, {1, 0});
    EXPECT_EQ(bd.getPixel32(1, 0), 0xFF000010u);
    EXPECT_EQ(bd.getPixel32(2, 0), 0xFF000020u);
    auto c = bd.clone();
    bd.dispose();
    EXPECT_FALSE(bd.valid());
    EXPECT_EQ(c->getPixel32(2, 0), 0xFF000020u);
}
