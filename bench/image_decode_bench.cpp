// Image decoding cost against the libraries underneath, at 1920 x 1080: decodeImage on a JPEG with
// a raw or a zlib alpha plane next to bare TurboJPEG plus the same alpha merge (and inflate), and on
// an RGBA PNG next to plain libpng reading RGBA rows plus a premultiplying pass into ARGB words.
// Each iteration runs both sides back to back, so both see the same machine state; "ratio" is
// decodeImage / floor by the medians and "best_ratio" by the fastest runs (the figure to trust on a
// loaded machine).
#include "bench/BenchImages.h"
#include "bench/PairedTiming.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/image/ImageDecoder.h"

#include <benchmark/benchmark.h>
#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr int kW = 1920, kH = 1080;
constexpr int kPixelFormat = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;

std::vector<uint32_t> scenePixels() { return bench_images::scenePixels(kW, kH); }

std::vector<uint8_t> alphaPlane() { return bench_images::alphaPlane(kW, kH); }

const std::vector<uint8_t>& sceneJpeg() {
    static const std::vector<uint8_t> jpeg = [] {
        const auto px = scenePixels();
        tjhandle tj = tjInitCompress();
        unsigned char* out = nullptr;
        unsigned long size = 0;
        tjCompress2(tj, reinterpret_cast<const unsigned char*>(px.data()), kW, kW * 4, kH, kPixelFormat, &out, &size,
                    TJSAMP_420, 85, 0);
        std::vector<uint8_t> bytes(out, out + size);
        tjFree(out);
        tjDestroy(tj);
        return bytes;
    }();
    return jpeg;
}

void appendPng(png_structp png, png_bytep data, size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

const std::vector<uint8_t>& scenePng() {
    static const std::vector<uint8_t> bytes = [] {
        auto px = scenePixels();
        const auto alpha = alphaPlane();
        std::vector<uint8_t> rgba(px.size() * 4);
        for (size_t i = 0; i < px.size(); ++i) {
            rgba[i * 4] = uint8_t(px[i] >> 16);
            rgba[i * 4 + 1] = uint8_t(px[i] >> 8);
            rgba[i * 4 + 2] = uint8_t(px[i]);
            rgba[i * 4 + 3] = alpha[i];
        }
        std::vector<png_bytep> rows(kH);
        for (int y = 0; y < kH; ++y) rows[size_t(y)] = &rgba[size_t(y) * kW * 4];
        std::vector<uint8_t> out;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_set_write_fn(png, &out, appendPng, nullptr);
        png_set_IHDR(png, info, kW, kH, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return out;
    }();
    return bytes;
}

// round(c * a / 255), as decodeImage's merge and premultiply round.
inline uint32_t mulDiv255(uint32_t c, uint32_t a) {
    const uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

// The JPEG floor: TurboJPEG into a fresh buffer, then the alpha merge (multiplying straight colour,
// or clamping colour that was multiplied already).
std::vector<uint32_t> bareJpeg(tjhandle tj, const std::vector<uint8_t>& jpeg, const uint8_t* alpha,
                               bool premultiplied) {
    std::vector<uint32_t> px(size_t(kW) * kH);
    tjDecompress2(tj, jpeg.data(), static_cast<unsigned long>(jpeg.size()), reinterpret_cast<unsigned char*>(px.data()),
                  kW, kW * 4, kH, kPixelFormat, 0);
    for (size_t i = 0; i < px.size(); ++i) {
        const uint32_t p = px[i], a = alpha[i];
        if (premultiplied)
            px[i] =
                a << 24 | std::min(p >> 16 & 0xFF, a) << 16 | std::min(p >> 8 & 0xFF, a) << 8 | std::min(p & 0xFF, a);
        else
            px[i] = a << 24 | mulDiv255(p >> 16 & 0xFF, a) << 16 | mulDiv255(p >> 8 & 0xFF, a) << 8 |
                    mulDiv255(p & 0xFF, a);
    }
    return px;
}

struct PngBytes {
    const std::vector<uint8_t>* bytes;
    size_t pos;
};

void readPng(png_structp png, png_bytep out, size_t count) {
    auto* in = static_cast<PngBytes*>(png_get_io_ptr(png));
    if (count > in->bytes->size() - in->pos) png_error(png, "short");
    std::copy_n(in->bytes->data() + in->pos, count, out);
    in->pos += count;
}

// The PNG floor: plain libpng reading the RGBA rows into one buffer, then one pass premultiplying
// them into native ARGB words.
std::vector<uint32_t> barePng(const std::vector<uint8_t>& file) {
    // The file is ours and whole: libpng's default error handling (abort) is enough here.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    PngBytes in{&file, 0};
    png_set_read_fn(png, &in, readPng);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    std::vector<png_bytep> rows(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = &rgba[size_t(y) * w * 4];
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    std::vector<uint32_t> px(size_t(w) * h);
    for (size_t i = 0; i < px.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        const uint32_t a = p[3];
        px[i] = a << 24 | mulDiv255(p[0], a) << 16 | mulDiv255(p[1], a) << 8 | mulDiv255(p[2], a);
    }
    return px;
}

void BM_JpegWithRawAlphaPlane(benchmark::State& state) {
    const auto& jpeg = sceneJpeg();
    const auto alpha = alphaPlane();
    tjhandle tj = tjInitDecompress();
    bench::comparePaired(
        state, "jpeg+raw alpha",
        [&] {
            benchmark::DoNotOptimize(
                platform::image::decodeImage(jpeg.data(), jpeg.size(), alpha.data(), alpha.size()));
        },
        [&] { benchmark::DoNotOptimize(bareJpeg(tj, jpeg, alpha.data(), false).data()); });
    tjDestroy(tj);
}
BENCHMARK(BM_JpegWithRawAlphaPlane)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_JpegWithZlibAlphaPlane(benchmark::State& state) {
    const auto& jpeg = sceneJpeg();
    const auto raw = alphaPlane();
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> alpha(size);
    compress(alpha.data(), &size, raw.data(), uLong(raw.size()));
    alpha.resize(size);
    const platform::image::AlphaPlaneFormat format{platform::image::AlphaCompression::Zlib,
                                                   platform::image::AlphaColour::Premultiplied};
    tjhandle tj = tjInitDecompress();
    bench::comparePaired(
        state, "jpeg+zlib alpha",
        [&] {
            benchmark::DoNotOptimize(
                platform::image::decodeImage(jpeg.data(), jpeg.size(), alpha.data(), alpha.size(), format));
        },
        [&] {
            std::vector<uint8_t> plane(size_t(kW) * kH);
            uLongf n = static_cast<uLongf>(plane.size());
            uncompress(plane.data(), &n, alpha.data(), static_cast<uLong>(alpha.size()));
            benchmark::DoNotOptimize(bareJpeg(tj, jpeg, plane.data(), true).data());
        });
    tjDestroy(tj);
}
BENCHMARK(BM_JpegWithZlibAlphaPlane)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PngRgba(benchmark::State& state) {
    const auto& png = scenePng();
    // Both sides must give the same pixels, or the comparison means nothing.
    const auto ours = platform::image::decodeImage(png.data(), png.size());
    const auto floorPixels = barePng(png);
    if (!ours || floorPixels.size() != size_t(kW) * kH ||
        !std::equal(floorPixels.begin(), floorPixels.end(), ours->data())) {
        state.SkipWithError("decodeImage and plain libpng give different pixels");
        return;
    }
    bench::comparePaired(
        state, "png rgba", [&] { benchmark::DoNotOptimize(platform::image::decodeImage(png.data(), png.size())); },
        [&] { benchmark::DoNotOptimize(barePng(png).data()); });
}
BENCHMARK(BM_PngRgba)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

std::string loadAverage() {
    double l[3] = {0, 0, 0};
    if (getloadavg(l, 3) != 3) return "unknown";
    char s[64];
    std::snprintf(s, sizeof s, "%.2f %.2f %.2f", l[0], l[1], l[2]);
    return s;
}
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("image_decode_bench: load average %s\n", loadAverage().c_str());
    for (const auto& entry : bench::pairedFigures())
        bench::printPaired("image_decode_bench", "decodeImage", entry.first);
    return 0;
}
