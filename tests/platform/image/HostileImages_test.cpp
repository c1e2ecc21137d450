/*
 * Feeds the image decoder damaged and misleading input and expects each one to be refused. Valid
 * JPEG, PNG and GIF files are first encoded from seeded noise. Each is then cut short, prefixed
 * onto random bytes, or given false sizes, and JPEG inputs are paired with alpha planes that don't
 * match. Every case goes through `decodeImage` inside a trace capture, and the test expects a null
 * result and an "Image decode error - " trace line. A separate test passes null bytes with a
 * nonzero length.
 */
#include "platform/flash/display/BitmapData.h"
#include "platform/image/ImageDecoder.h"
#include "tests/platform/image/ImageFixtures.h"

#include <gtest/gtest.h>
#include <random>

using namespace quillane::test;
using platform::image::AlphaCompression;
using platform::image::AlphaPlaneFormat;
using platform::image::decodeImage;

namespace {
// One input; the default empty alpha and default format mean the image has no alpha plane.
struct Hostile {
    std::string name;
    Bytes bytes;
    Bytes alpha = {};
    AlphaPlaneFormat format = {};
};

// Uses a fixed seed so a failing case can be reproduced. It keeps the prefix and pads to n bytes,
// so a prefix longer than n is returned whole.
Bytes randomBytes(size_t n, uint32_t seed, const Bytes& prefix = {}) {
    std::mt19937 rng(seed);
    Bytes out = prefix;
    while (out.size() < n) out.push_back(uint8_t(rng()));
    return out;
}

// Clamps n to the size, so a cut past the end returns the whole input.
Bytes cut(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + ptrdiff_t(std::min(n, b.size()))); }

// Noise does not compress, so the pixel data is most of the file and every cut lands inside it.
std::vector<uint32_t> noise(int w, int h) {
    // Alpha is forced to 0xFF, so the pixels suit the opaque-only `encodeJpeg`.
    std::mt19937 rng(7);
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (auto& p : px) p = 0xFF000000u | (rng() & 0xFFFFFF);
    return px;
}

PngImage noisePng(int w, int h) {
    std::mt19937 rng(11);
    PngImage img;
    img.width = w;
    img.height = h;
    img.colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    for (int i = 0; i < w * h; ++i) img.samples.push_back({int(rng() & 255), int(rng() & 255), int(rng() & 255), 255});
    return img;
}

// All 256 colours are present, so any random index refers to a real palette entry.
GifImage noiseGif(int w, int h) {
    std::mt19937 rng(13);
    GifImage img;
    img.screenWidth = img.width = w;
    img.screenHeight = img.height = h;
    for (int i = 0; i < 256; ++i) img.colours.push_back({uint8_t(i), uint8_t(255 - i), uint8_t(i * 3)});
    for (int i = 0; i < w * h; ++i) img.indices.push_back(uint8_t(rng()));
    return img;
}

std::vector<Hostile> hostileCases() {
    // 64 x 48 = 3072 pixels, which is also the exact alpha plane length below.
    const int w = 64, h = 48;
    const Bytes jpeg = encodeJpeg(noise(w, h), w, h);
    const Bytes png = encodePng(noisePng(w, h));
    const GifImage gifImage = noiseGif(w, h);
    const Bytes gif = encodeGif(gifImage);
    std::vector<Hostile> cases;

    cases.push_back({"no bytes at all", {}});
    cases.push_back({"random bytes", randomBytes(4000, 1)});
    cases.push_back({"JPEG start marker then noise", randomBytes(4000, 2, {0xFF, 0xD8})});
    // Keeps only the 8-byte PNG signature (and, below, the 6-byte GIF signature), so each decoder
    // gets past its format check before reaching the noise.
    cases.push_back({"PNG signature then noise", randomBytes(4000, 3, cut(png, 8))});
    cases.push_back({"GIF signature then noise", randomBytes(4000, 4, cut(gif, 6))});

    // Cuts inside the headers, early in the data, in the middle and near the end.
    for (size_t at : {size_t(3), size_t(40), jpeg.size() / 2, jpeg.size() - 40})
        cases.push_back({"JPEG cut at " + std::to_string(at), cut(jpeg, at)});
    for (size_t at : {size_t(12), size_t(40), png.size() / 2, png.size() - 30})
        cases.push_back({"PNG cut at " + std::to_string(at), cut(png, at)});
    for (size_t at : {size_t(8), size_t(20), gif.size() / 2, gif.size() - 10})
        cases.push_back({"GIF cut at " + std::to_string(at), cut(gif, at)});

    // Header sizes that are empty, over the caps, or impossible for the bytes behind them.
    for (auto [sw, sh] : {std::pair{0, h}, {w, 0}, {60000, 60000}, {8000, 8000}, {w * 2, h * 2}}) {
        // Each size is written into all three formats. 0 on one side gives an empty image, 60000
        // and 8000 exceed a sensible size, and twice the real size claims more pixels than the
        // data holds.
        const std::string size = std::to_string(sw) + " x " + std::to_string(sh);
        Bytes j = jpeg;
        setJpegSize(j, sw, sh);
        cases.push_back({"JPEG header says " + size, j});
        Bytes p = png;
        setPngSize(p, uint32_t(sw), uint32_t(sh));
        cases.push_back({"PNG header says " + size, p});
        Bytes g = gif;
        // Writes the frame width and height as little-endian 16-bit values. For example, 60000 is
        // written as 0x60 then 0xEA.
        const size_t at = gifImage.frameSizeOffset();
        g[at] = uint8_t(sw);
        g[at + 1] = uint8_t(sw >> 8);
        g[at + 2] = uint8_t(sh);
        g[at + 3] = uint8_t(sh >> 8);
        cases.push_back({"GIF frame says " + size, g});
    }
    Bytes hugeScreen = gif;
    // Bytes 6..9 are the logical screen width and height after the 6-byte signature; all 0xFF
    // makes each one 65535.
    hugeScreen[6] = hugeScreen[7] = hugeScreen[8] = hugeScreen[9] = 0xFF;
    cases.push_back({"GIF screen of 65535 x 65535", hugeScreen});

    // Alpha planes that do not fit the image.
    const Bytes exact(size_t(w * h), 128);
    // 3071 bytes against the 3072 pixels; the long plane below is 3073.
    const Bytes shortPlane(exact.begin(), exact.end() - 1);
    Bytes longPlane = exact;
    longPlane.push_back(0);
    // Only the compression is set; the colour handling stays at its default.
    const AlphaPlaneFormat zlib{AlphaCompression::Zlib};
    cases.push_back({"raw alpha plane one byte short", jpeg, shortPlane});
    cases.push_back({"raw alpha plane one byte long", jpeg, longPlane});
    cases.push_back({"zlib alpha plane inflating short", jpeg, zlibCompress(shortPlane), zlib});
    cases.push_back({"zlib alpha plane inflating long", jpeg, zlibCompress(longPlane), zlib});
    // Raw bytes labelled as zlib, so inflating them fails.
    cases.push_back({"zlib alpha plane that is not zlib", jpeg, exact, zlib});
    // Keeps only the first 20 bytes of a valid zlib stream.
    cases.push_back({"zlib alpha plane cut short", jpeg, cut(zlibCompress(exact), 20), zlib});
    return cases;
}
} // namespace

// Each damaged or lying input gives null and a trace, never a crash or an oversized allocation.
TEST(HostileImages, EveryCaseIsRefusedWithATrace) {
    for (const Hostile& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        // A capture made per case, so the trace check sees only this decode's lines.
        TraceCapture traces;
        // For cases with no alpha plane, an empty plane pointer and a length of 0 are passed.
        auto bmp = decodeImage(c.bytes.data(), c.bytes.size(), c.alpha.data(), c.alpha.size(), c.format);
        EXPECT_FALSE(bmp);
        EXPECT_TRUE(traces.contains("Image decode error - ")) << traces.lines().size() << " trace lines";
    }
}

// A null pointer with a length of 100 must still be refused with a trace, not read from.
TEST(HostileImages, NullBytesAreRefused) {
    TraceCapture traces;
    EXPECT_FALSE(decodeImage(nullptr, 100));
    EXPECT_TRUE(traces.contains("Image decode error - "));
}
