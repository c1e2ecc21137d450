#include "platform/flash/display/BitmapData.h"
#include "platform/image/ImageDecoder.h"
#include "tests/platform/image/ImageFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace quillane::test;
using flash::display::BitmapData;
using platform::image::AlphaColour;
using platform::image::AlphaCompression;
using platform::image::decodeImage;

namespace {
constexpr int kW = 16, kH = 16;
// Four flat 8x8 blocks, so the JPEG round trip stays within a few levels.
constexpr uint32_t kBlocks[4] = {0xFFC86432, 0xFF20A0E0, 0xFFFFFFFF, 0xFF000000};

uint32_t blockColour(int x, int y) { return kBlocks[(y / 8) * 2 + (x / 8)]; }

std::vector<uint32_t> blockPixels() {
    std::vector<uint32_t> px(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) px[size_t(y * kW + x)] = blockColour(x, y);
    return px;
}

// Each channel of the stored (premultiplied) pixel within `tolerance` of the expected one.
void expectNear(uint32_t stored, uint32_t expected, int tolerance, const std::string& where) {
    for (int shift : {24, 16, 8, 0})
        EXPECT_NEAR(int(channel(stored, shift)), int(channel(expected, shift)), tolerance)
            << where << " channel at bit " << shift << ": stored " << std::hex << stored << " expected " << expected;
}

std::vector<uint32_t> pixelsOf(const BitmapData& bmp) {
    return {bmp.data(), bmp.data() + size_t(bmp.width()) * size_t(bmp.height())};
}
} // namespace

TEST(JpegDecoding, OpaqueImageComesBackAsItsColoursWithFullAlpha) {
    const Bytes jpeg = encodeJpeg(blockPixels(), kW, kH);
    auto bmp = decodeImage(jpeg.data(), jpeg.size());
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width(), kW);
    EXPECT_EQ(bmp->height(), kH);
    EXPECT_FALSE(bmp->transparent());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            expectNear(bmp->data()[y * kW + x], blockColour(x, y), 3,
                       "pixel " + std::to_string(x) + "," + std::to_string(y));
}

TEST(JpegDecoding, GreyscaleImageBecomesGreyArgb) {
    std::vector<uint8_t> grey(kW * kH);
    for (size_t i = 0; i < grey.size(); ++i) grey[i] = (i % kW) < 8 ? 40 : 220;
    const Bytes jpeg = encodeGreyJpeg(grey, kW, kH);
    auto bmp = decodeImage(jpeg.data(), jpeg.size());
    ASSERT_TRUE(bmp);
    expectNear(bmp->data()[0], 0xFF282828, 2, "left");
    expectNear(bmp->data()[kW - 1], 0xFFDCDCDC, 2, "right");
}

// An alpha plane of every value 0..255 over the four colour blocks, in each way it can be stored.
TEST(JpegDecoding, AlphaPlaneGivesPremultipliedPixels) {
    struct Case {
        const char* name;
        AlphaCompression compression;
        AlphaColour colour;
    };
    const Case cases[] = {
        {"raw plane, straight colour", AlphaCompression::None, AlphaColour::Straight},
        {"zlib plane, straight colour", AlphaCompression::Zlib, AlphaColour::Straight},
        {"raw plane, premultiplied colour", AlphaCompression::None, AlphaColour::Premultiplied},
        {"zlib plane, premultiplied colour", AlphaCompression::Zlib, AlphaColour::Premultiplied},
    };
    const Bytes jpeg = encodeJpeg(blockPixels(), kW, kH);
    Bytes alpha(kW * kH);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = uint8_t(i);
    const Bytes compressed = zlibCompress(alpha);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes& plane = c.compression == AlphaCompression::Zlib ? compressed : alpha;
        auto bmp = decodeImage(jpeg.data(), jpeg.size(), plane.data(), plane.size(), {c.compression, c.colour});
        ASSERT_TRUE(bmp);
        EXPECT_TRUE(bmp->transparent());
        for (int i = 0; i < kW * kH; ++i) {
            const uint32_t a = alpha[size_t(i)], colour = blockColour(i % kW, i / kW);
            uint32_t expected;
            if (c.colour == AlphaColour::Straight) {
                expected = BitmapData::premultiply((a << 24) | (colour & 0xFFFFFF));
            } else {
                // Colour made premultiplied already is kept (only clamped to the alpha), never scaled again.
                auto clamp = [&](int shift) { return std::min(channel(colour, shift), a) << shift; };
                expected = (a << 24) | clamp(16) | clamp(8) | clamp(0);
            }
            const uint32_t stored = bmp->data()[i];
            expectNear(stored, expected, 3, "pixel " + std::to_string(i));
            for (int shift : {16, 8, 0}) EXPECT_LE(channel(stored, shift), a) << "not premultiplied at " << i;
        }
    }
}

// An image whose alpha bytes are absent (the alpha offset covers the whole body) stays opaque.
TEST(JpegDecoding, EmptyAlphaPlaneMeansNone) {
    const Bytes jpeg = encodeJpeg(blockPixels(), kW, kH);
    const uint8_t none = 0;
    auto bmp = decodeImage(jpeg.data(), jpeg.size(), &none, 0, {AlphaCompression::Zlib, AlphaColour::Premultiplied});
    ASSERT_TRUE(bmp);
    EXPECT_FALSE(bmp->transparent());
    EXPECT_EQ(channel(bmp->data()[0], 24), 255u);
}

// Guards the old exporter layouts that plain libjpeg refuses: a stray EOI+SOI in front of the
// image, and the tables in an SOI..EOI block of their own.
TEST(JpegDecoding, OldExporterLayoutsDecodeToTheSamePixels) {
    const Bytes jpeg = encodeJpeg(blockPixels(), kW, kH);
    auto reference = decodeImage(jpeg.data(), jpeg.size());
    ASSERT_TRUE(reference);

    // Built in one allocation: GCC 12 at -O3 mistakes growing a 4-byte vector for an overflow.
    const auto withStrayEoiSoi = [](const Bytes& body) {
        Bytes out(4 + body.size());
        const uint8_t head[] = {0xFF, 0xD9, 0xFF, 0xD8};
        std::copy(std::begin(head), std::end(head), out.begin());
        std::copy(body.begin(), body.end(), out.begin() + 4);
        return out;
    };
    const Bytes prefixed = withStrayEoiSoi(jpeg);
    const Bytes split = splitTablesFromImage(jpeg);
    const Bytes prefixedSplit = withStrayEoiSoi(split);

    for (const Bytes* variant : std::vector<const Bytes*>{&prefixed, &split, &prefixedSplit}) {
        TraceCapture traces;
        auto bmp = decodeImage(variant->data(), variant->size());
        ASSERT_TRUE(bmp) << (traces.lines().empty() ? "" : traces.lines().front());
        EXPECT_EQ(pixelsOf(*bmp), pixelsOf(*reference));
        EXPECT_TRUE(traces.lines().empty());
    }
}

// Guards the kept TurboJPEG handle: a header that fails halfway must not spoil the next decode.
TEST(JpegDecoding, GoodImageDecodesAfterADamagedOne) {
    const Bytes jpeg = encodeJpeg(blockPixels(), kW, kH);
    const Bytes damaged(jpeg.begin(), jpeg.begin() + 30);
    TraceCapture traces;
    EXPECT_FALSE(decodeImage(damaged.data(), damaged.size()));
    EXPECT_TRUE(decodeImage(jpeg.data(), jpeg.size()));
}

// Stray bytes between header segments only draw a warning from libjpeg: the image is whole and kept.
TEST(JpegDecoding, StrayBytesBetweenSegmentsStillDecode) {
    const Bytes jpeg = encodeJpeg(blockPixels(), kW, kH);
    auto reference = decodeImage(jpeg.data(), jpeg.size());
    Bytes stray = jpeg;
    stray.insert(stray.begin() + ptrdiff_t(*findJpegMarker(jpeg, 0xDB)), {0x00, 0x00, 0x00});
    auto bmp = decodeImage(stray.data(), stray.size());
    ASSERT_TRUE(bmp && reference);
    EXPECT_EQ(pixelsOf(*bmp), pixelsOf(*reference));
}
