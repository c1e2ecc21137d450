// SWF images and the shapes that show them, against the floor of the libraries underneath:
// - a 1920 x 1080 JPEG with an alpha plane decoded through the SWF engine (an image definition of the
//   engine's raw-alpha tag, and of DefineBitsJPEG3 with a zlib plane) next to bare TurboJPEG decoding
//   the same bytes plus the same alpha merge (and inflate);
// - a scene-sized shape with a bitmap fill, drawn from its definition, rendered next to the same pixels
//   composited as a plain bitmap.
// Each iteration runs both sides back to back, so both see the same machine state; "ratio" is engine /
// floor by the medians and "best_ratio" by the fastest runs (the figure to trust on a loaded machine).
#include "bench/BenchImages.h"
#include "bench/PairedTiming.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/utils/Trace.h"
#include "platform/render/Renderer.h"
#include "swf/CSwf.h"
#include "swf/definitions/CSwfImageDef.h"
#include "swf/definitions/CSwfShapeDef.h"
#include "swf/utils/CSwfMemoryManager.h"
#include "tools/swfwriter/ImageEncoding.h"
#include "tools/swfwriter/SwfFile.h"

#include <benchmark/benchmark.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using swfnew::dictionaryObjects::CSwfImageDef;
using swfnew::dictionaryObjects::CSwfShapeDef;
using swfnew::utils::CSwfMemoryManager;

constexpr int kW = 1920, kH = 1080;
constexpr int kSceneW = 1363, kSceneH = 768;
constexpr int kPixelFormat = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;

struct Fixture {
    std::vector<uint8_t> jpeg = swfwriter::encodeJpeg(kW, kH, bench_images::scenePixels(kW, kH), 85);
    std::vector<uint8_t> alpha = bench_images::alphaPlane(kW, kH);
    std::vector<uint8_t> zlibAlpha = swfwriter::zlibCompress(alpha);
    swfnew::CSwf swf;

    Fixture() {
        swfwriter::SwfFile file;
        file.tags.defineBitsJPEGWithAlpha(128, 1, jpeg, alpha, false);
        file.tags.defineBitsJPEGWithAlpha(35, 2, jpeg, alpha, true);
        file.tags.defineBitsJPEG(
            21, 3, swfwriter::encodeJpeg(kSceneW, kSceneH, bench_images::scenePixels(kSceneW, kSceneH), 85));
        // The common piece of scene art: a rectangle filled with its picture, 1:1.
        swfwriter::Shape scene;
        scene.id = 4;
        scene.version = 3;
        scene.bounds = {0, kSceneW * 20, 0, kSceneH * 20};
        scene.styles.fills = {
            swfwriter::FillStyle::bitmap(3, swfwriter::Matrix{std::pair{20.0, 20.0}, std::nullopt, 0, 0})};
        swfwriter::StyleChange start;
        start.moveTo = std::pair{0, 0};
        start.fill1 = 1;
        scene.records = {start, swfwriter::StraightEdge{kSceneW * 20, 0}, swfwriter::StraightEdge{0, kSceneH * 20},
                         swfwriter::StraightEdge{-kSceneW * 20, 0}, swfwriter::StraightEdge{0, -kSceneH * 20}};
        file.tags.defineShape(scene);
        file.tags.end();
        swf.loadFromByteArray(file.bytes());
        CSwfMemoryManager::Init(80);
    }
    std::shared_ptr<CSwfImageDef> image(int id) const {
        return std::static_pointer_cast<CSwfImageDef>(swf.getObjectFromDictionaryByID(id));
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// round(c * a / 255), as the engine's merge rounds.
inline uint32_t mulDiv255(uint32_t c, uint32_t a) {
    const uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

// The floor: TurboJPEG into a fresh buffer, then the alpha merge (multiplying straight colour, or
// clamping colour that was multiplied already).
std::vector<uint32_t> rawDecode(tjhandle tj, const std::vector<uint8_t>& jpeg, const uint8_t* alpha,
                                bool premultiplied) {
    std::vector<uint32_t> px(size_t(kW) * kH);
    tjDecompress2(tj, jpeg.data(), static_cast<unsigned long>(jpeg.size()), reinterpret_cast<unsigned char*>(px.data()),
                  kW, kW * 4, kH, kPixelFormat, 0);
    for (size_t i = 0; i < px.size(); ++i) {
        const uint32_t p = px[i], a = alpha[i];
        if (premultiplied) {
            px[i] =
                a << 24 | std::min(p >> 16 & 0xFF, a) << 16 | std::min(p >> 8 & 0xFF, a) << 8 | std::min(p & 0xFF, a);
        } else {
            px[i] = a << 24 | mulDiv255(p >> 16 & 0xFF, a) << 16 | mulDiv255(p >> 8 & 0xFF, a) << 8 |
                    mulDiv255(p & 0xFF, a);
        }
    }
    return px;
}

void decodeThroughEngine(const CSwfImageDef& image) {
    CSwfMemoryManager::freeMemory(0, false);
    benchmark::DoNotOptimize(const_cast<CSwfImageDef&>(image).getBitmapData().get());
}

void BM_JpegWithRawAlphaPlane(benchmark::State& state) {
    Fixture& f = fixture();
    const auto image = f.image(1);
    tjhandle tj = tjInitDecompress();
    bench::comparePaired(
        state, "jpeg+raw alpha", [&] { decodeThroughEngine(*image); },
        [&] { benchmark::DoNotOptimize(rawDecode(tj, f.jpeg, f.alpha.data(), false).data()); });
    tjDestroy(tj);
}
BENCHMARK(BM_JpegWithRawAlphaPlane)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_JpegWithZlibAlphaPlane(benchmark::State& state) {
    Fixture& f = fixture();
    const auto image = f.image(2);
    tjhandle tj = tjInitDecompress();
    bench::comparePaired(
        state, "jpeg+zlib alpha", [&] { decodeThroughEngine(*image); },
        [&] {
            std::vector<uint8_t> alpha(size_t(kW) * kH);
            uLongf size = static_cast<uLongf>(alpha.size());
            uncompress(alpha.data(), &size, f.zlibAlpha.data(), static_cast<uLong>(f.zlibAlpha.size()));
            benchmark::DoNotOptimize(rawDecode(tj, f.jpeg, alpha.data(), true).data());
        });
    tjDestroy(tj);
}
BENCHMARK(BM_JpegWithZlibAlphaPlane)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The scene shape rendered against the same pixels as a plain bitmap, each into its own target.
void BM_SceneShapeWithBitmapFill(benchmark::State& state) {
    Fixture& f = fixture();
    auto shape = std::make_shared<flash::display::Shape>();
    std::static_pointer_cast<CSwfShapeDef>(f.swf.getObjectFromDictionaryByID(4))->drawToShape(*shape);
    auto bitmap = std::make_shared<flash::display::Bitmap>(f.image(3)->getBitmapData(),
                                                           flash::display::PixelSnapping::AUTO, true);
    flash::display::BitmapData shapeTarget(kSceneW, kSceneH, true, 0), bitmapTarget(kSceneW, kSceneH, true, 0);
    platform::render::Renderer renderer;
    bench::comparePaired(
        state, "scene shape", [&] { renderer.render(*shape, platform::render::RenderTarget::of(shapeTarget)); },
        [&] { renderer.render(*bitmap, platform::render::RenderTarget::of(bitmapTarget)); });
    if (shapeTarget.getPixel32(700, 400) != bitmapTarget.getPixel32(700, 400)) state.SkipWithError("pixels differ");
}
BENCHMARK(BM_SceneShapeWithBitmapFill)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// What placing one more instance of a shape costs (its drawing is shared with the earlier ones).
void BM_DrawSceneShapeIntoNewShape(benchmark::State& state) {
    Fixture& f = fixture();
    const auto def = std::static_pointer_cast<CSwfShapeDef>(f.swf.getObjectFromDictionaryByID(4));
    auto first = std::make_shared<flash::display::Shape>();
    def->drawToShape(*first);
    for (auto _ : state) {
        auto shape = std::make_shared<flash::display::Shape>();
        def->drawToShape(*shape);
        benchmark::DoNotOptimize(shape.get());
    }
}
BENCHMARK(BM_DrawSceneShapeIntoNewShape)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Budget traces would only be noise here.
    flash::utils::setTraceSink([](const std::string&) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::pair<const char*, double> goals[] = {
        {"jpeg+raw alpha", 1.1}, {"jpeg+zlib alpha", 1.1}, {"scene shape", 1.2}};
    for (const auto& [name, goal] : goals) bench::printPaired("image_bench", "engine", name, goal);
    return 0;
}
