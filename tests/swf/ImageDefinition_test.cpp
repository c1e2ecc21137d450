// Image tags decode on demand into premultiplied pixels; damaged or hostile ones give a trace and no image.
#include "SwfDefinitionFixtures.h"

#include "platform/flash/display/BitmapData.h"
#include "swf/utils/CSwfMemoryManager.h"
#include "tools/swfwriter/ByteWriter.h"

#include <gtest/gtest.h>

using swfnew::utils::CSwfMemoryManager;
using swfwriter::TagStream;

namespace {

// Premultiplied ARGB32 values compared channel by channel (JPEG colours are a step or two off).
::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance) {
    // The shift steps through 0, 8, 16 and 24, so alpha and each colour byte are compared on their
    // own; 0xFE3282C0 is near 0xFF3080C0 at tolerance 3, since no byte is off by more than 2.
    for (int s = 0; s < 32; s += 8)
        if (std::abs(int((actual >> s) & 0xFF) - int((expected >> s) & 0xFF)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
    // Reached only when all four bytes are within the tolerance.
    return ::testing::AssertionSuccess();
}

// Each TEST_P below runs once for every backend listed by INSTANTIATE_TEST_SUITE_P at the end of
// the file.
class ImageDefinition : public swftest::WithImageBudget<::testing::TestWithParam<swftest::Backend>> {
protected:
    // Takes the stream by value so the export tag is added to a copy, loads it through the current
    // backend, expects an empty error string, then looks the bitmap up by its exported name; the
    // damaged cases below show decode errors surfacing on that lookup, not on the load.
    std::shared_ptr<flash::display::BitmapData> decode(TagStream tags, int id = 1) {
        tags.exportAssets({{id, "picture"}});
        EXPECT_EQ(swftest::load(swf, GetParam(), swftest::fileWith(std::move(tags))), "");
        return swf.getBitmapData("picture");
    }

    swfnew::CSwf swf;
};

// A column of alpha values 0x40 and one of 0xC0, row by row.
std::vector<uint8_t> twoColumnAlpha(int w, int h) {
    // Sized in size_t so the product of width and height is not formed in int.
    std::vector<uint8_t> a(std::size_t(w) * std::size_t(h));
    // i % w is the column: for w = 8, columns 0 to 3 get 0x40 and 4 to 7 get 0xC0, so index 7 is
    // the last pixel of the first row and already 0xC0.
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = i % std::size_t(w) < std::size_t(w) / 2 ? 0x40 : 0xC0;
    return a;
}

} // namespace

TEST_P(ImageDefinition, DecodesAJpegImageOfTagsTwentyOneAndSix) {
    for (int tag : {21, 6}) {
        TagStream t;
        t.defineBitsJPEG(tag, 1, swftest::solidJpeg(8, 8, 0xFF3080C0));
        const auto bitmap = decode(t);
        ASSERT_TRUE(bitmap) << tag;
        EXPECT_EQ(bitmap->width(), 8);
        // Index 9 is row 1, column 1 of the 8-wide image, away from the edges; JPEG rounding is
        // allowed 3 per byte.
        EXPECT_TRUE(near(bitmap->data()[9], 0xFF3080C0, 3)) << tag;
    }
}

// Guards against multiplying colour that the file already stores multiplied by its alpha.
TEST_P(ImageDefinition, KeepsTheColourOfADefineBitsJPEG3AsMultipliedByItsZlibAlpha) {
    TagStream t;
    t.defineBitsJPEGWithAlpha(35, 1, swftest::solidJpeg(8, 4, 0xFF402010), twoColumnAlpha(8, 4), true);
    const auto bitmap = decode(t);
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(bitmap->transparent());
    // Colour above its alpha is clamped to it.
    EXPECT_TRUE(near(bitmap->data()[0], 0x40402010, 3));
    // Alpha 0xC0 keeps the stored 0x402010; multiplying again would give about 0x30180C, since
    // 0x40 * 0xC0 / 255 is 48.
    EXPECT_TRUE(near(bitmap->data()[7], 0xC0402010, 3));
    // Version 0 here, against 1 and 2 for the lossless tags below.
    EXPECT_EQ(swftest::imageDef(swf, 1)->m_nVersion, 0);
}

TEST_P(ImageDefinition, MultipliesTheColourOfTheRawAlphaTagByItsPlane) {
    TagStream t;
    t.defineBitsJPEGWithAlpha(128, 1, swftest::solidJpeg(8, 4, 0xFFFF8000), twoColumnAlpha(8, 4), false);
    const auto bitmap = decode(t);
    ASSERT_TRUE(bitmap);
    // Raw plane: 0xFF8000 at alpha 0x40 becomes 0x402000, because 0xFF * 0x40 / 255 = 0x40 and
    // 0x80 * 0x40 / 255 is about 0x20.
    EXPECT_TRUE(near(bitmap->data()[0], 0x40402000, 3));
    // Index 31 is the last pixel of the 8 x 4 image, in the 0xC0 column: 0x80 * 0xC0 / 255 is
    // about 0x60.
    EXPECT_TRUE(near(bitmap->data()[31], 0xC0C06000, 3));
}

TEST_P(ImageDefinition, DecodesADefineBitsJPEG3WhoseAlphaOffsetCoversTheWholeBodyAsOpaque) {
    const auto jpeg = swftest::solidJpeg(4, 4, 0xFF20A040);
    TagStream t;
    // No alpha bytes follow the JPEG, and the pixel reads back with alpha 0xFF.
    t.defineBitsJPEGWithAlpha(35, 1, jpeg, {}, false);
    const auto bitmap = decode(t);
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(near(bitmap->data()[5], 0xFF20A040, 3));
}

TEST_P(ImageDefinition, DecodesLosslessVersionOneAsOpaqueWhateverItsPadBytes) {
    TagStream t;
    // Six pixels of a 3 x 2 image whose top bytes range over 0x00 to 0xFF; the expected values
    // below show each replaced by 0xFF.
    t.defineBitsLossless(1, 1, 5, 3, 2,
                         swftest::argbBytes({0x00112233, 0x7F445566, 0xFF778899, 0x01AABBCC, 0x00000000, 0x80FFFFFF}));
    const auto bitmap = decode(t);
    ASSERT_TRUE(bitmap);
    EXPECT_FALSE(bitmap->transparent());
    const uint32_t expected[] = {0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC, 0xFF000000, 0xFFFFFFFF};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bitmap->data()[i], expected[i]) << i;
    EXPECT_EQ(swftest::imageDef(swf, 1)->m_nVersion, 1);
}

// Guards against un-multiplying and multiplying again, which loses colour in faint pixels.
TEST_P(ImageDefinition, KeepsLosslessVersionTwoPixelsAsTheyAreStoredMultiplied) {
    TagStream t;
    t.defineBitsLossless(2, 1, 5, 2, 2, swftest::argbBytes({0x80402010, 0x03010203, 0x00000000, 0x40FF2040}));
    const auto bitmap = decode(t);
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(bitmap->transparent());
    // Exact equality, not near(): stored premultiplied pixels come back byte for byte, including
    // the faint 0x03010203.
    EXPECT_EQ(bitmap->data()[0], 0x80402010u);
    EXPECT_EQ(bitmap->data()[1], 0x03010203u);
    EXPECT_EQ(bitmap->data()[2], 0x00000000u);
    EXPECT_EQ(bitmap->data()[3], 0x40402040u); // colour above alpha clamped
    EXPECT_EQ(swftest::imageDef(swf, 1)->m_nVersion, 2);
}

TEST_P(ImageDefinition, GivesNoImageButTraceLinesForDamagedAndHostileBodies) {
    const auto jpeg = swftest::solidJpeg(8, 4, 0xFF808080);
    const std::vector<uint8_t> pixels(2 * 2 * 4, 0xFF);
    // Lossless body: character id 1, format byte, width, height, then the given data as is.
    auto lossless = [](int format, int w, int h, const std::vector<uint8_t>& zlibData) {
        swfwriter::ByteWriter b;
        b.u16(1);
        b.u8(uint32_t(format));
        b.u16(uint32_t(w));
        b.u16(uint32_t(h));
        b.bytes(zlibData);
        return b.take();
    };
    // Alpha body: character id 1, a 32-bit offset to the alpha data, the image bytes, then the
    // alpha bytes.
    auto withAlpha = [](uint32_t offset, const std::vector<uint8_t>& image, const std::vector<uint8_t>& alpha) {
        swfwriter::ByteWriter b;
        b.u16(1);
        b.u32(offset);
        b.bytes(image);
        b.bytes(alpha);
        return b.take();
    };
    auto cut = [](std::vector<uint8_t> v, std::size_t n) {
        v.resize(n);
        return v;
    };
    struct Case {
        const char* name;
        int tag;
        std::vector<uint8_t> body;
        const char* trace;
    };
    // Each case names the tag, its body and a fragment the trace must contain; the plane sizes are
    // off by one against 8 x 4 = 32 alpha bytes, and the lossless data against 2 x 2 x 4 = 16
    // pixel bytes.
    const Case cases[] = {
        {"lossless data inflating short of its size", 36, lossless(5, 2, 2, swfwriter::zlibCompress(cut(pixels, 12))),
         "does not inflate to the 16 bytes of 2 x 2"},
        {"lossless data inflating past its size", 20,
         lossless(5, 2, 2, swfwriter::zlibCompress(std::vector<uint8_t>(20, 0xFF))), "does not inflate"},
        {"lossless data that is not zlib", 36, lossless(5, 2, 2, std::vector<uint8_t>(16, 0x33)), "does not inflate"},
        {"lossless data cut short", 36, lossless(5, 2, 2, cut(swfwriter::zlibCompress(pixels), 6)), "does not inflate"},
        {"huge lossless dimensions", 36, lossless(5, 65535, 65535, swfwriter::zlibCompress(pixels)), "over the limit"},
        {"lossless dimensions within the caps but far more than the data holds", 36,
         lossless(5, 8000, 8000, swfwriter::zlibCompress(pixels)), "cannot hold 8000 x 8000"},
        {"zero lossless width", 36, lossless(5, 0, 2, swfwriter::zlibCompress(pixels)), "empty"},
        {"colour-mapped lossless", 20, lossless(3, 2, 2, swfwriter::zlibCompress(pixels)),
         "SWF ERROR : We only support 32 bit RGBA PNG files at the moment."},
        {"15-bit lossless", 36, lossless(4, 2, 2, swfwriter::zlibCompress(pixels)),
         "SWF ERROR : We only support 32 bit RGBA PNG files at the moment."},
        {"lossless header cut short", 36, cut(lossless(5, 2, 2, {}), 5), "SWF ERROR"},
        {"alpha offset past the body", 35, withAlpha(0xFFFFFFFF, jpeg, {}), "past the end"},
        {"alpha offset one past the body", 128, withAlpha(uint32_t(jpeg.size() + 1), jpeg, {}), "past the end"},
        {"zlib alpha plane one byte short", 35,
         withAlpha(uint32_t(jpeg.size()), jpeg, swfwriter::zlibCompress(std::vector<uint8_t>(31, 1))),
         "Image decode error"},
        {"raw alpha plane one byte short", 128, withAlpha(uint32_t(jpeg.size()), jpeg, std::vector<uint8_t>(31, 1)),
         "Image decode error"},
        {"raw alpha plane one byte long", 128, withAlpha(uint32_t(jpeg.size()), jpeg, std::vector<uint8_t>(33, 1)),
         "Image decode error"},
        {"body too short for its alpha offset", 35, {0x01, 0x00, 0x05}, "SWF ERROR"},
        {"truncated JPEG", 21,
         [&] {
             // Sized first: GCC 12 at -O3 mistakes growing a 2-byte vector for an overflow.
             std::vector<uint8_t> b(2 + jpeg.size() / 2);
             // Character id 1 in little-endian order; b[1] stays 0 from the sized constructor,
             // then the first half of the JPEG follows.
             b[0] = 0x01;
             std::copy(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(jpeg.size() / 2), b.begin() + 2);
             return b;
         }(),
         "Image decode error"},
        {"bytes of no known format", 6, {0x01, 0x00, 'n', 'o', 'p', 'e'}, "Image decode error"},
    };
    // A fresh library per case, so no decode result or failure carries into the next.
    for (const auto& c : cases) {
        swfnew::CSwf library;
        TagStream t;
        t.tag(c.tag, c.body).exportAssets({{1, "picture"}});
        // Loading succeeds for every case; the damage shows only when the image is looked up.
        ASSERT_EQ(swftest::load(library, GetParam(), swftest::fileWith(t)), "") << c.name;
        swftest::TraceCapture traces;
        EXPECT_FALSE(library.getBitmapData("picture")) << c.name;
        EXPECT_TRUE(traces.contains(c.trace)) << c.name;
        EXPECT_TRUE(traces.contains("getBitmapData error - bitmapData is null!")) << c.name;
        // A failed decode adds nothing to the memory manager's list.
        EXPECT_TRUE(CSwfMemoryManager::loadedImages().empty()) << c.name;
    }
}

// Guards against a clip rebuilding its frame decoding a broken image again every frame.
TEST_P(ImageDefinition, TriesABrokenImageAgainOnlyAfterImagesWereUnloadedAsAGroup) {
    TagStream t;
    // Only the start and end markers of a JPEG, so decoding fails.
    t.defineBitsJPEG(21, 1, {0xFF, 0xD8, 0xFF, 0xD9});
    EXPECT_FALSE(decode(t));
    {
        swftest::TraceCapture traces;
        EXPECT_FALSE(swf.getBitmapData("picture"));
        EXPECT_FALSE(swftest::imageDef(swf, 1)->getBitmapData());
        // Neither lookup traced anything, so the failed image was not decoded again.
        EXPECT_TRUE(traces.lines().empty());
    }
    // Unloading all images clears the failed state; the next lookup decodes again and traces the
    // failure.
    CSwfMemoryManager::unloadAllImages({});
    swftest::TraceCapture traces;
    EXPECT_FALSE(swf.getBitmapData("picture"));
    EXPECT_TRUE(traces.contains("getBitmapData error - bitmapData is null!"));
}

TEST_P(ImageDefinition, HandsOutBitmapsOnlyForExportedImages) {
    TagStream t;
    t.defineBitsLossless(2, 1, 5, 1, 1, swftest::argbBytes({0xFFFFFFFF}));
    swfwriter::TagStream body;
    body.showFrame().end();
    t.defineSprite(2, 1, body).exportAssets({{2, "sprite"}});
    const auto bitmap = decode(t);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(swf.getBitmapData("picture"), bitmap); // decoded once, then kept
    // An exported sprite is not an image, and an unknown name finds nothing; both give null.
    EXPECT_FALSE(swf.getBitmapData("sprite"));
    EXPECT_FALSE(swf.getBitmapData("nothing"));
    EXPECT_TRUE(swftest::imageDef(swf, 1)->m_bImageLoaded);
}

// The name generator turns each backend into the test-name suffix via backendName.
INSTANTIATE_TEST_SUITE_P(BackEnds, ImageDefinition, ::testing::Values(swftest::Backend::Memory, swftest::Backend::File),
                         [](const auto& info) { return std::string(swftest::backendName(info.param)); });
