/*
 * Checks that decodeImage turns encoded PNG bytes into a BitmapData whose pixels are premultiplied
 * ARGB. Each case builds a PngImage from a sample function, encodes it with the fixture encoder
 * and decodes it. Every decoded pixel is then compared with BitmapData::premultiply applied to the
 * straight colour that expectedPixel works out on its own from the raw samples. Two further tests
 * cover a very dense 1-bit image and a separate alpha plane, which is traced and not applied.
 */
#include "platform/flash/display/BitmapData.h"
#include "platform/image/ImageDecoder.h"
#include "tests/platform/image/ImageFixtures.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quillane::test;
using flash::display::BitmapData;
using platform::image::decodeImage;

namespace {
// What a sample of `depth` bits means in 8 bits.
uint32_t to8(int value, int depth) {
    // Rounds to the nearest value by adding half of 65535 before dividing. A sample of k * 257
    // therefore maps exactly to k, because 65535 = 257 * 255.
    if (depth == 16) return uint32_t((value * 255 + 32767) / 65535);
    // Truncating scale that sends the depth's largest sample to 255. At depth 2, sample 2 gives 2
    // * 255 / 3 = 170; at depth 1, sample 1 gives 255; at depth 8 the value is unchanged.
    return uint32_t(value * 255 / ((1 << depth) - 1));
}

// The straight ARGB a PNG viewer shows for one pixel of the image.
uint32_t expectedPixel(const PngImage& img, const std::vector<int>& s) {
    const int d = img.depth;
    switch (img.colourType) {
        case PNG_COLOR_TYPE_PALETTE: {
            // s[0] is a palette index, and the palette needs an entry for every index that occurs.
            // The palette colours are used as they are, without any depth scaling.
            const png_color& c = img.palette[size_t(s[0])];
            // Indices past the end of the tRNS table are opaque. With paletteAlpha {0, 128}, index
            // 0 gets alpha 0, index 1 gets 128, and every higher index gets 255.
            const uint32_t a = size_t(s[0]) < img.paletteAlpha.size() ? img.paletteAlpha[size_t(s[0])] : 255;
            return argb(a, c.red, c.green, c.blue);
        }
        case PNG_COLOR_TYPE_GRAY: {
            // The key is compared with the raw sample before scaling, so only an exact match
            // becomes transparent.
            const bool keyed = img.key && s[0] == img.key->gray;
            return argb(keyed ? 0 : 255, to8(s[0], d), to8(s[0], d), to8(s[0], d));
        }
        // Channel 0 holds the grey level and channel 1 holds the alpha.
        case PNG_COLOR_TYPE_GRAY_ALPHA: return argb(to8(s[1], d), to8(s[0], d), to8(s[0], d), to8(s[0], d));
        case PNG_COLOR_TYPE_RGB: {
            // A pixel is keyed only when all three raw channels equal the key.
            const bool keyed = img.key && s[0] == img.key->red && s[1] == img.key->green && s[2] == img.key->blue;
            return argb(keyed ? 0 : 255, to8(s[0], d), to8(s[1], d), to8(s[2], d));
        }
        // Covers RGB_ALPHA, whose channels come in the order red, green, blue, alpha.
        default: return argb(to8(s[3], d), to8(s[0], d), to8(s[1], d), to8(s[2], d));
    }
}

// An image of w x h whose samples come from `sample(x, y, channel)`, limited to the depth.
PngImage makePng(int w, int h, int colourType, int depth, const std::function<int(int, int, int)>& sample) {
    PngImage img;
    img.width = w;
    img.height = h;
    img.colourType = colourType;
    img.depth = depth;
    // Masking keeps each sample within the depth. At depth 1 only the lowest bit of mix survives,
    // and at depth 16 the mask is 65535.
    const int maxValue = (1 << depth) - 1;
    // Samples are stored row by row, x inside y, which is the same order as the indices of
    // bmp->data() used in the comparison.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::vector<int> s;
            for (int c = 0; c < img.channels(); ++c) s.push_back(sample(x, y, c) & maxValue);
            img.samples.push_back(s);
        }
    return img;
}

// A deterministic pattern that changes with x, y and channel; the x * y term stops rows from being
// shifted copies of each other. For example, mix(1, 1, 0) = 37 + 91 + 7 = 135.
int mix(int x, int y, int c) { return x * 37 + y * 91 + c * 53 + x * y * 7; }

std::vector<png_color> greyRamp(int n) {
    std::vector<png_color> palette;
    // Red rises from 0 to 255 across the n entries, green falls, and blue stays fixed. This needs
    // n of at least 2, since the step divides by n - 1. With n = 2 the red values are 0 and 255.
    for (int i = 0; i < n; ++i) palette.push_back({png_byte(i * 255 / (n - 1)), png_byte(255 - i * 255 / (n - 1)), 77});
    return palette;
}
} // namespace

// Every colour type and depth, with and without tRNS, interlaced too: each pixel must come back as
// the premultiplied form of what a viewer shows.
TEST(PngDecoding, EveryLayoutDecodesToPremultipliedArgb) {
    // transparent is what bmp->transparent() must report. It is true for cases that have an alpha
    // channel, a tRNS table or a key colour.
    struct Case {
        const char* name;
        PngImage image;
        bool transparent;
    };
    std::vector<Case> cases;
    cases.push_back({"rgb 8", makePng(7, 5, PNG_COLOR_TYPE_RGB, 8, mix), false});
    cases.push_back({"rgba 8", makePng(7, 5, PNG_COLOR_TYPE_RGB_ALPHA, 8, mix), true});
    cases.push_back(
        {"rgba 16",
         makePng(7, 5, PNG_COLOR_TYPE_RGB_ALPHA, 16, [](int x, int y, int c) { return (mix(x, y, c) & 0xFF) * 257; }),
         true});
    // A width of 11 is not a multiple of 8, so at the packed depths each row ends partway through
    // a byte.
    for (int depth : {1, 2, 4, 8}) cases.push_back({"grey", makePng(11, 3, PNG_COLOR_TYPE_GRAY, depth, mix), false});
    // The largest sample is (4 * 50 + 3) * 257, which fits in 16 bits, so masking changes nothing.
    const auto grey16 = [](int x, int y, int) { return (x * 50 + y) * 257; };
    cases.push_back({"grey 16", makePng(5, 4, PNG_COLOR_TYPE_GRAY, 16, grey16), false});
    cases.push_back({"grey + alpha 8", makePng(6, 6, PNG_COLOR_TYPE_GRAY_ALPHA, 8, mix), true});

    for (int depth : {1, 4, 8}) {
        // Masking to the depth keeps every index below 1 << depth, which is exactly the size of
        // the ramp.
        PngImage pal = makePng(9, 4, PNG_COLOR_TYPE_PALETTE, depth, mix);
        pal.palette = greyRamp(1 << depth);
        pal.paletteAlpha = {0, 128}; // entries past the tRNS table stay opaque
        cases.push_back({"palette with tRNS", pal, true});
    }
    // Samples are 0, 30, 60 and so on up to 210; the key of 60 makes the whole column at x = 2
    // transparent.
    PngImage keyedGrey = makePng(8, 2, PNG_COLOR_TYPE_GRAY, 8, [](int x, int, int) { return x * 30; });
    // The libpng struct lists index, red, green, blue, gray in that order, so only gray = 60
    // matters here.
    keyedGrey.key = png_color_16{0, 0, 0, 0, 60};
    cases.push_back({"grey with a key colour", keyedGrey, true});
    // Alternating 200 and 10 in a checkerboard; the key 10, 10, 10 makes half of the pixels
    // transparent.
    PngImage keyedRgb = makePng(4, 4, PNG_COLOR_TYPE_RGB, 8, [](int x, int y, int) { return (x + y) % 2 ? 200 : 10; });
    keyedRgb.key = png_color_16{0, 10, 10, 10, 0};
    cases.push_back({"rgb with a key colour", keyedRgb, true});
    // The size is not a multiple of 8, so the interlace passes do not divide the image evenly.
    PngImage interlaced = makePng(13, 11, PNG_COLOR_TYPE_RGB_ALPHA, 8, mix);
    interlaced.interlace = true;
    cases.push_back({"interlaced rgba", interlaced, true});

    for (const Case& c : cases) {
        // Several cases share a name, so the depth is added to tell them apart.
        SCOPED_TRACE(std::string(c.name) + " depth " + std::to_string(c.image.depth));
        const Bytes png = encodePng(c.image);
        // Collects the decoder's trace lines so that a failed decode can report its first one.
        TraceCapture traces;
        auto bmp = decodeImage(png.data(), png.size());
        ASSERT_TRUE(bmp) << (traces.lines().empty() ? "" : traces.lines().front());
        ASSERT_EQ(bmp->width(), c.image.width);
        ASSERT_EQ(bmp->height(), c.image.height);
        EXPECT_EQ(bmp->transparent(), c.transparent);
        for (size_t i = 0; i < c.image.samples.size(); ++i) {
            const uint32_t expected = BitmapData::premultiply(expectedPixel(c.image, c.image.samples[i]));
            // An ASSERT inside the loop ends the whole test at the first wrong pixel, and the
            // message shows both values in hex.
            ASSERT_EQ(bmp->data()[i], expected)
                << "pixel " << i << std::hex << " got " << bmp->data()[i] << " want " << expected;
        }
    }
}

// The guard against tiny hostile headers must not refuse a real image that compresses extremely
// well: a plain 1-bit 2048 x 2048 PNG comes close to deflate's best ratio.
TEST(PngDecoding, HighlyCompressedImageIsNotMistakenForAHostileOne) {
    PngImage white;
    white.width = white.height = 2048;
    white.colourType = PNG_COLOR_TYPE_GRAY;
    white.depth = 1;
    // Rows are given as packed bytes rather than samples: 256 bytes per row for 2048 rows, all
    // 0xFF, so every 1-bit sample is white.
    white.packed.assign(size_t(2048) / 8 * 2048, 0xFF);
    const Bytes png = encodePng(white);
    // The limit is under 4195 bytes for 4194304 pixels, more than 1000 pixels per byte.
    ASSERT_LT(png.size(), size_t(2048) * 2048 / 1000); // the fixture really is that dense
    auto bmp = decodeImage(png.data(), png.size());
    ASSERT_TRUE(bmp);
    // Opaque white stays the same when premultiplied. Checking the last pixel shows that decoding
    // reached the end of the image.
    EXPECT_EQ(bmp->data()[size_t(2048) * 2048 - 1], 0xFFFFFFFFu);
}

TEST(PngDecoding, SeparateAlphaPlaneIsIgnoredWithATrace) {
    // Every sample is 90, which is 0x5A.
    const Bytes png = encodePng(makePng(2, 2, PNG_COLOR_TYPE_RGB, 8, [](int, int, int) { return 90; }));
    // One zero byte per pixel; if it were applied, every pixel would become fully transparent.
    const Bytes alpha(4, 0);
    TraceCapture traces;
    auto bmp = decodeImage(png.data(), png.size(), alpha.data(), alpha.size());
    ASSERT_TRUE(bmp);
    // Still opaque with alpha 0xFF, so the alpha plane was not used.
    EXPECT_EQ(bmp->data()[0], 0xFF5A5A5Au);
    EXPECT_TRUE(traces.contains("alpha plane is ignored"));
}
