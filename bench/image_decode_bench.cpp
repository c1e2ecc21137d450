// Image decoding cost against the libraries underneath: a 1920 x 1080 JPEG with an alpha plane
// through decodeImage next to bare TurboJPEG plus the same alpha merge, and a PNG of that size.
#include "bench/BenchImages.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/image/ImageDecoder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <bit>
#include <cmath>
#include <png.h>
#include <random>
#include <turbojpeg.h>
#include <vector>
#include <zlib.h>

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

// The floor: TurboJPEG into a fresh buffer of the same size, then a plain premultiplying merge.
void BM_BareTurboJpegWithAlphaMerge(benchmark::State& state) {
    const auto& jpeg = sceneJpeg();
    const auto alpha = alphaPlane();
    tjhandle tj = tjInitDecompress();
    for (auto _ : state) {
        std::vector<uint32_t> px(size_t(kW) * kH);
        tjDecompress2(tj, jpeg.data(), jpeg.size(), reinterpret_cast<unsigned char*>(px.data()), kW, kW * 4, kH,
                      kPixelFormat, 0);
        for (size_t i = 0; i < px.size(); ++i) {
            const uint32_t p = px[i], a = alpha[i];
            auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
            px[i] = a << 24 | mul(p >> 16 & 0xFF) << 16 | mul(p >> 8 & 0xFF) << 8 | mul(p & 0xFF);
        }
        benchmark::DoNotOptimize(px.data());
    }
    tjDestroy(tj);
}
BENCHMARK(BM_BareTurboJpegWithAlphaMerge)->Unit(benchmark::kMillisecond);

void BM_DecodeImageJpegWithAlphaPlane(benchmark::State& state) {
    const auto& jpeg = sceneJpeg();
    const auto alpha = alphaPlane();
    for (auto _ : state) {
        auto bmp = platform::image::decodeImage(jpeg.data(), jpeg.size(), alpha.data(), alpha.size());
        benchmark::DoNotOptimize(bmp.get());
    }
}
BENCHMARK(BM_DecodeImageJpegWithAlphaPlane)->Unit(benchmark::kMillisecond);

void BM_DecodeImageJpegWithZlibAlphaPlane(benchmark::State& state) {
    const auto& jpeg = sceneJpeg();
    const auto raw = alphaPlane();
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> alpha(size);
    compress(alpha.data(), &size, raw.data(), uLong(raw.size()));
    alpha.resize(size);
    const platform::image::AlphaPlaneFormat format{platform::image::AlphaCompression::Zlib,
                                                   platform::image::AlphaColour::Premultiplied};
    for (auto _ : state) {
        auto bmp = platform::image::decodeImage(jpeg.data(), jpeg.size(), alpha.data(), alpha.size(), format);
        benchmark::DoNotOptimize(bmp.get());
    }
}
BENCHMARK(BM_DecodeImageJpegWithZlibAlphaPlane)->Unit(benchmark::kMillisecond);

void BM_DecodeImagePngRgba(benchmark::State& state) {
    const auto& png = scenePng();
    for (auto _ : state) {
        auto bmp = platform::image::decodeImage(png.data(), png.size());
        benchmark::DoNotOptimize(bmp.get());
    }
}
BENCHMARK(BM_DecodeImagePngRgba)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
