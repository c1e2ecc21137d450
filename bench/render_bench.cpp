// Cost of one rendered frame of a typical scene: a full-window bitmap, 50 bitmap-filled shapes,
// 200 small vector shapes and one glowing object, with alphas changing every frame.
// - warm: frames whose caches are filled, as a running game has them, at 1920 x 1080, compared in
//   the same run with compositing the same pixels at the same whole-pixel positions by raw cairo
//   calls (the least any renderer must spend); both frames are compared pixel by pixel once.
// - cold: the first frame after the caches were dropped (the first frame of a new scene), and the
//   frame after it, where the shapes that held still are rasterised.
// - game: the path the backends present: a 1920 x 1080 window drawn by FrameRenderer at the design
//   height of 768 rows (the stage's render scale), with the scene (its background painted as the art
//   libraries paint one: a shape with a smoothed bitmap fill) in a container scaled to the window,
//   then the frame copied out as the presenter's texture upload does. The container is placed both
//   ways side by side: centred exactly (x = 1.64 device pixels, so every bitmap is filtered between
//   pixels) and as the game's container places itself (CContainerClass, on whole device pixels, so
//   bitmaps drawn 1:1 are copied).
// Figures are p50/p99 of frame times in milliseconds (and the p50 of the thread's CPU time, which other
// load on a shared machine inflates less), with the renderer's cache counters per frame.
#include "engine/app/CContainerClass.h"
#include "platform/app/FrameRenderer.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/filters/Filters.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

namespace {

using namespace flash::display;
using flash::geom::Matrix;
using platform::render::Renderer;
using platform::render::RenderOptions;
using platform::render::RenderStats;
using platform::render::RenderTarget;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kDesignWidth = 1363, kDesignHeight = 768; // the game's logical stage
constexpr int kBitmapShapes = 50, kVectorShapes = 200;

// Art with soft alpha edges, as decoded game images are.
std::shared_ptr<BitmapData> artImage(int w, int h, uint32_t rgb) {
    auto b = std::make_shared<BitmapData>(w, h, true, 0);
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::max(std::abs(x - w / 2.0) / (w / 2.0), std::abs(y - h / 2.0) / (h / 2.0));
            const uint32_t a = d > 0.9 ? uint32_t(std::max(0.0, (1 - d) * 10) * 255) : 255;
            const uint32_t shade = uint32_t(x * 255 / w);
            px[size_t(y) * size_t(w) + size_t(x)] = (a << 24) | ((rgb & 0xFF00FF) ^ shade) | (rgb & 0xFF00);
        }
    b->setPixels(b->rect(), px.data());
    return b;
}

// The scene laid out on a width x height stage (positions scale with it, art keeps its size).
struct Scene {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<BitmapData> background;
    std::vector<std::shared_ptr<BitmapData>> images;
    std::vector<std::shared_ptr<Shape>> bitmapShapes;
    std::vector<std::shared_ptr<Shape>> vectorShapes;
    std::shared_ptr<Sprite> glowing;
    int frame = 0;

    // `painted`: the background is a shape filled with its picture, smoothed, as the game's art
    // libraries paint a scene's background; otherwise a plain bitmap.
    Scene(int width, int height, bool painted = false) {
        const double f = double(width) / kWidth;
        auto at = [f](double v) { return std::round(v * f); };
        background = std::make_shared<BitmapData>(width, height, false, 0);
        std::vector<uint32_t> px(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                px[size_t(y) * size_t(width) + size_t(x)] = 0xFF000000u | uint32_t((x * 255 / width) << 16) |
                                                            uint32_t((y * 255 / height) << 8) |
                                                            uint32_t((x ^ y) & 0x3F);
        background->setPixels(background->rect(), px.data());
        if (painted) {
            auto shape = std::make_shared<Shape>();
            shape->graphics().beginBitmapFill(background, nullptr, false, true);
            shape->graphics().drawRect(0, 0, width, height);
            root->addChild(shape);
        } else {
            root->addChild(std::make_shared<Bitmap>(background));
        }

        for (int i = 0; i < 5; ++i)
            images.push_back(artImage(96 + 16 * i, 80 + 8 * i, 0x3060C0u + 0x201000u * uint32_t(i)));
        for (int i = 0; i < kBitmapShapes; ++i) {
            auto s = std::make_shared<Shape>();
            const auto& img = images[size_t(i) % images.size()];
            s->graphics().beginBitmapFill(img, nullptr, false, true);
            s->graphics().drawRect(0, 0, img->width(), img->height());
            s->set_x(at(40 + (i % 10) * 185));
            s->set_y(at(60 + (i / 10) * 200));
            root->addChild(s);
            bitmapShapes.push_back(s);
        }
        for (int i = 0; i < kVectorShapes; ++i) {
            auto s = std::make_shared<Shape>();
            s->graphics().beginFill(0x102030u * uint32_t(i % 7 + 1), 0.9);
            if (i % 2) {
                s->graphics().drawCircle(0, 0, 10 + i % 8);
            } else {
                // A five-pointed star.
                for (int k = 0; k <= 10; ++k) {
                    const double a = k * M_PI / 5, r = k % 2 ? 7 : 18;
                    k ? s->graphics().lineTo(r * std::cos(a), r * std::sin(a))
                      : s->graphics().moveTo(r * std::cos(a), r * std::sin(a));
                }
            }
            s->set_x(at(30 + (i % 20) * 95));
            s->set_y(at(40 + (i / 20) * 104));
            root->addChild(s);
            vectorShapes.push_back(s);
        }
        glowing = std::make_shared<Sprite>();
        glowing->graphics().beginFill(0xFFD54F);
        glowing->graphics().drawEllipse(0, 0, 220, 110);
        glowing->set_filters({std::make_shared<flash::filters::GlowFilter>(0xFF6F00, 1, 16, 16, 2, 2)});
        glowing->set_x(at(850));
        glowing->set_y(at(480));
        root->addChild(glowing);
    }

    double alphaOf(int i) const { return 0.55 + 0.45 * std::sin(frame * 0.1 + i); }

    // What changes from one frame to the next.
    void advance() {
        ++frame;
        for (size_t i = 0; i < bitmapShapes.size(); ++i) bitmapShapes[i]->set_alpha(alphaOf(int(i)));
        glowing->set_alpha(alphaOf(99));
    }
};

cairo_surface_t* wrap(BitmapData& b) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b.data()),
                                               b.transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, b.width(),
                                               b.height(), b.stride());
}

// The same pixels as plain cairo surfaces at whole-pixel positions, composited with nothing but
// cairo calls. Objects the renderer draws from a cache (vector shapes, the glow) are rendered once
// alone and cut to the pixels they cover, so both sides composite the same pixels at the same places.
struct RawCairo {
    struct Item {
        cairo_surface_t* surface;
        int x, y;
        int alphaIndex; // -1: opaque
    };
    std::vector<Item> items;
    std::vector<std::shared_ptr<BitmapData>> keep;

    // Renders o alone at its place on the stage and keeps the rectangle its pixels cover. The
    // second frame is kept: it is drawn from the renderer's cached raster, as warm frames are.
    void addPrerendered(const DisplayObject& o, int alphaIndex) {
        Renderer r;
        BitmapData full(kWidth, kHeight, true, 0);
        for (int frame = 0; frame < 2; ++frame) {
            full.fillRect(full.rect(), 0);
            r.nextFrame();
            r.render(o, RenderTarget::of(full));
        }
        int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (full.data()[size_t(y) * size_t(kWidth) + size_t(x)] != 0) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) return;
        auto b = std::make_shared<BitmapData>(x1 - x0 + 1, y1 - y0 + 1, true, 0);
        b->copyPixels(full, flash::geom::Rectangle(x0, y0, x1 - x0 + 1, y1 - y0 + 1), flash::geom::Point(0, 0));
        keep.push_back(b);
        items.push_back({wrap(*b), x0, y0, alphaIndex});
    }

    explicit RawCairo(Scene& s) {
        items.push_back({wrap(*s.background), 0, 0, -1});
        for (size_t i = 0; i < s.bitmapShapes.size(); ++i)
            items.push_back({wrap(*s.images[i % s.images.size()]), int(s.bitmapShapes[i]->x()),
                             int(s.bitmapShapes[i]->y()), int(i)});
        for (const auto& v : s.vectorShapes) addPrerendered(*v, -1);
        // The glow's filtered output at full alpha, as the renderer's cache holds it.
        const double alpha = s.glowing->alpha();
        s.glowing->set_alpha(1);
        addPrerendered(*s.glowing, 99);
        s.glowing->set_alpha(alpha);
    }
    ~RawCairo() {
        for (auto& i : items) cairo_surface_destroy(i.surface);
    }
    RawCairo(const RawCairo&) = delete;
    RawCairo& operator=(const RawCairo&) = delete;

    // Each image over its own rectangle, the cheapest way cairo offers.
    void render(const Scene& s, cairo_t* cr) const {
        for (const auto& i : items) {
            cairo_set_source_surface(cr, i.surface, i.x, i.y);
            cairo_rectangle(cr, i.x, i.y, cairo_image_surface_get_width(i.surface),
                            cairo_image_surface_get_height(i.surface));
            if (i.alphaIndex < 0) {
                cairo_fill(cr);
            } else {
                cairo_save(cr);
                cairo_clip(cr);
                cairo_paint_with_alpha(cr, s.alphaOf(i.alphaIndex));
                cairo_restore(cr);
            }
        }
    }
};

struct Samples {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    double percentile(double p) const {
        if (ms.empty()) return 0;
        std::vector<double> v = ms;
        const size_t k = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
        std::nth_element(v.begin(), v.begin() + long(k), v.end());
        return v[k];
    }
    double p50() const { return percentile(0.50); }
    double best() const { return percentile(0); }
    double p99() const { return percentile(0.99); }
};

// Cache counters summed over a number of frames.
struct CacheCounts {
    RenderStats total;
    uint64_t frames = 0;

    static RenderStats minus(const RenderStats& a, const RenderStats& b) {
        RenderStats d;
        d.shapeRasterizations = a.shapeRasterizations - b.shapeRasterizations;
        d.shapeCacheHits = a.shapeCacheHits - b.shapeCacheHits;
        d.shapeResampledHits = a.shapeResampledHits - b.shapeResampledHits;
        d.directShapeDraws = a.directShapeDraws - b.directShapeDraws;
        d.filterRenders = a.filterRenders - b.filterRenders;
        d.filterCacheHits = a.filterCacheHits - b.filterCacheHits;
        d.layerRenders = a.layerRenders - b.layerRenders;
        d.colorCopies = a.colorCopies - b.colorCopies;
        d.colorCopyHits = a.colorCopyHits - b.colorCopyHits;
        d.bitmapWraps = a.bitmapWraps - b.bitmapWraps;
        d.shapeCacheMisses = a.shapeCacheMisses - b.shapeCacheMisses;
        return d;
    }
    void add(const RenderStats& before, const RenderStats& after) {
        const RenderStats d = minus(after, before);
        total.shapeRasterizations += d.shapeRasterizations;
        total.shapeCacheHits += d.shapeCacheHits;
        total.shapeResampledHits += d.shapeResampledHits;
        total.directShapeDraws += d.directShapeDraws;
        total.filterRenders += d.filterRenders;
        total.filterCacheHits += d.filterCacheHits;
        total.layerRenders += d.layerRenders;
        total.colorCopies += d.colorCopies;
        total.colorCopyHits += d.colorCopyHits;
        total.bitmapWraps += d.bitmapWraps;
        total.shapeCacheMisses += d.shapeCacheMisses;
        ++frames;
    }
    double per(uint64_t v) const { return frames ? double(v) / double(frames) : 0; }
    // Cache entries reused, and cacheable things that found nothing to reuse.
    double hits() const {
        return per(total.shapeCacheHits + total.shapeResampledHits + total.filterCacheHits + total.colorCopyHits);
    }
    double misses() const { return per(total.shapeCacheMisses + total.filterRenders + total.colorCopies); }
    std::string describe() const {
        char line[400];
        std::snprintf(line, sizeof line,
                      "hits %.1f, misses %.1f per frame (shape rasters placed %.1f, resampled %.1f, missing %.1f, made "
                      "%.1f; shapes drawn from paths %.1f; filter output reused %.1f, made %.1f; colour copies reused "
                      "%.1f, made %.1f; bitmaps wrapped %.1f)",
                      hits(), misses(), per(total.shapeCacheHits), per(total.shapeResampledHits),
                      per(total.shapeCacheMisses), per(total.shapeRasterizations), per(total.directShapeDraws),
                      per(total.filterCacheHits), per(total.filterRenders), per(total.colorCopyHits),
                      per(total.colorCopies), per(total.bitmapWraps));
        return line;
    }
};

struct Figure {
    Samples ours, raw;
    Samples oursCpu, rawCpu; // the thread's CPU time: what the machine's other load does not add
    CacheCounts counts;
};
std::map<std::string, Figure> g_figures;

struct PixelDiff {
    int max = -1;
    double mean = 0;
    size_t pixelsDiffering = 0;
};
PixelDiff g_diff;

// Per channel: the largest difference and the mean over every channel of every pixel.
PixelDiff compare(const BitmapData& a, const BitmapData& b) {
    PixelDiff d;
    d.max = 0;
    uint64_t sum = 0;
    const size_t n = size_t(a.width()) * size_t(a.height());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t p = a.data()[i], q = b.data()[i];
        if (p == q) continue;
        ++d.pixelsDiffering;
        for (int shift = 0; shift < 32; shift += 8) {
            const int diff = std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF));
            d.max = std::max(d.max, diff);
            sum += uint64_t(diff);
        }
    }
    d.mean = double(sum) / double(n * 4);
    return d;
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void addCounters(benchmark::State& state, const Figure& f) {
    state.counters["p50_ms"] = f.ours.p50();
    state.counters["p99_ms"] = f.ours.p99();
    state.counters["hits"] = f.counts.hits();
    state.counters["misses"] = f.counts.misses();
}

// Each iteration renders one warm frame with the renderer and one with raw cairo, alternating, so
// both see the same machine state; the reported time is the renderer's.
void BM_WarmFrame(benchmark::State& state) {
    Scene scene(kWidth, kHeight);
    RawCairo raw(scene);
    Renderer renderer;
    BitmapData target(kWidth, kHeight, true, 0);
    BitmapData rawTarget(kWidth, kHeight, true, 0);
    cairo_surface_t* rawSurface = wrap(rawTarget);
    cairo_t* cr = cairo_create(rawSurface);
    RenderOptions opts;
    opts.clearColor = 0xFF000000;
    // Two warm-up frames fill the caches, as a running game has them.
    for (int i = 0; i < 2; ++i) {
        renderer.nextFrame();
        renderer.render(*scene.root, RenderTarget::of(target), opts);
    }
    // The same frame from both sides, compared once.
    scene.advance();
    renderer.nextFrame();
    renderer.render(*scene.root, RenderTarget::of(target), opts);
    raw.render(scene, cr);
    cairo_surface_flush(rawSurface);
    g_diff = compare(target, rawTarget);

    Figure f;
    for (auto _ : state) {
        scene.advance();
        const RenderStats before = renderer.stats();
        const double c0 = threadCpuMs();
        const auto t0 = Clock::now();
        renderer.nextFrame();
        renderer.render(*scene.root, RenderTarget::of(target), opts);
        const double a = msSince(t0);
        f.oursCpu.add(threadCpuMs() - c0);
        f.counts.add(before, renderer.stats());
        const double c1 = threadCpuMs();
        const auto t1 = Clock::now();
        raw.render(scene, cr);
        cairo_surface_flush(rawSurface);
        f.raw.add(msSince(t1));
        f.rawCpu.add(threadCpuMs() - c1);
        f.ours.add(a);
        state.SetIterationTime(a / 1000);
        benchmark::DoNotOptimize(target.data());
    }
    cairo_destroy(cr);
    cairo_surface_destroy(rawSurface);
    addCounters(state, f);
    state.counters["raw_p50_ms"] = f.raw.p50();
    state.counters["ratio"] = f.raw.p50() > 0 ? f.ours.p50() / f.raw.p50() : 0;
    g_figures["warm 1080p"] = std::move(f);
}
BENCHMARK(BM_WarmFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The first frame after the caches were dropped, and the one after it (second sight: the shapes
// that held still are rasterised).
void BM_ColdFrame(benchmark::State& state) {
    Scene scene(kWidth, kHeight);
    Renderer renderer;
    BitmapData target(kWidth, kHeight, true, 0);
    RenderOptions opts;
    opts.clearColor = 0xFF000000;
    Figure first, second;
    for (auto _ : state) {
        renderer.clearCaches();
        double a = 0;
        for (Figure* f : {&first, &second}) {
            scene.advance();
            const RenderStats before = renderer.stats();
            const double c0 = threadCpuMs();
            const auto t0 = Clock::now();
            renderer.nextFrame();
            renderer.render(*scene.root, RenderTarget::of(target), opts);
            const double t = msSince(t0);
            f->oursCpu.add(threadCpuMs() - c0);
            f->counts.add(before, renderer.stats());
            f->ours.add(t);
            if (f == &first) a = t;
        }
        state.SetIterationTime(a / 1000);
        benchmark::DoNotOptimize(target.data());
    }
    addCounters(state, first);
    state.counters["second_p50_ms"] = second.ours.p50();
    g_figures["cold 1080p"] = std::move(first);
    g_figures["second 1080p"] = std::move(second);
}
BENCHMARK(BM_ColdFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The game's path: the stage of a 1920 x 1080 window with a design height of 768, the scene laid
// out on the logical stage inside a container fitted to the window as the game's container fits it.
struct GameStage {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Sprite> container;
    Scene scene{kDesignWidth, kDesignHeight, true};
    platform::app::FrameRenderer frames;
    std::vector<uint32_t> texture; // what the presenter uploads the frame into

    explicit GameStage(bool asTheGame) {
        stage->setDesignHeight(kDesignHeight);
        stage->resize(kWidth, kHeight);
        if (asTheGame) {
            // The game's own fit; made without its start-up hook, which would build the whole game.
            auto game = std::make_shared<CContainerClass>();
            container = game;
            stage->addChild(container);
            CContainerClass::resize(*game);
        } else {
            container = std::make_shared<Sprite>();
            const double scale = double(kHeight) / kDesignHeight;
            container->set_scaleX(scale);
            container->set_scaleY(scale);
            container->set_x(kWidth * 0.5 - kDesignWidth * scale * 0.5);
            stage->addChild(container);
        }
        container->addChild(scene.root);
    }

    // Renders and "presents" one frame: the copy into the streaming texture is the presenter's
    // share of the CPU (the GPU scales it to the window).
    void frame() {
        const BitmapData* f = frames.render(*stage);
        if (!f) return;
        texture.resize(size_t(f->width()) * size_t(f->height()));
        for (int y = 0; y < f->height(); ++y)
            std::memcpy(&texture[size_t(y) * size_t(f->width())],
                        reinterpret_cast<const unsigned char*>(f->data()) + size_t(y) * size_t(f->stride()),
                        size_t(f->width()) * 4);
        benchmark::DoNotOptimize(texture.data());
    }
};

std::string gameFigureName(bool cold, bool asTheGame) {
    return std::string(cold ? "game cold" : "game warm") + (asTheGame ? ", placed as the game" : ", fractional x");
}

void BM_GameFrame(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    const bool asTheGame = state.range(1) != 0;
    GameStage game(asTheGame);
    Renderer& renderer = Renderer::shared();
    renderer.clearCaches();
    for (int i = 0; i < 2; ++i) game.frame();
    Figure f;
    for (auto _ : state) {
        if (cold) renderer.clearCaches();
        game.scene.advance();
        const RenderStats before = renderer.stats();
        const double c0 = threadCpuMs();
        const auto t0 = Clock::now();
        game.frame();
        const double a = msSince(t0);
        f.oursCpu.add(threadCpuMs() - c0);
        f.counts.add(before, renderer.stats());
        f.ours.add(a);
        state.SetIterationTime(a / 1000);
    }
    addCounters(state, f);
    const auto size = Renderer::frameSize(*game.stage);
    char x[32];
    std::snprintf(x, sizeof x, "%.3f", game.container->x() * game.stage->renderScale());
    state.SetLabel(std::to_string(size.width) + "x" + std::to_string(size.height) + ", container at x " + x +
                   " frame pixels");
    g_figures[gameFigureName(cold, asTheGame)] = std::move(f);
    renderer.clearCaches();
}
// {cold, placed as the game}: each frame kind with the container at the exact centre and as the game places it.
BENCHMARK(BM_GameFrame)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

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
    std::printf("render_bench: load average %s\n", loadAverage().c_str());
    for (const auto& [name, f] : g_figures) {
        if (f.ours.ms.empty()) continue;
        std::printf("render_bench: %-32s p50 %.3f ms, p99 %.3f ms, best %.3f ms, CPU p50 %.3f ms; %s\n", name.c_str(),
                    f.ours.p50(), f.ours.p99(), f.ours.best(), f.oursCpu.p50(), f.counts.describe().c_str());
    }
    const auto warm = g_figures.find("warm 1080p");
    if (warm != g_figures.end() && warm->second.raw.p50() > 0) {
        const Figure& f = warm->second;
        std::printf("render_bench: raw cairo     p50 %.3f ms, p99 %.3f ms, best %.3f ms, CPU p50 %.3f ms; warm / raw "
                    "%.2f by p50, %.2f by best, %.2f by CPU p50 (goal <= 2)\n",
                    f.raw.p50(), f.raw.p99(), f.raw.best(), f.rawCpu.p50(), f.ours.p50() / f.raw.p50(),
                    f.ours.best() / f.raw.best(), f.oursCpu.p50() / f.rawCpu.p50());
    }
    if (g_diff.max >= 0)
        std::printf("render_bench: renderer vs raw pixels: max channel difference %d, mean %.4f, %zu pixels differ\n",
                    g_diff.max, g_diff.mean, g_diff.pixelsDiffering);
    for (bool cold : {false, true}) {
        const auto exact = g_figures.find(gameFigureName(cold, false));
        const auto placed = g_figures.find(gameFigureName(cold, true));
        if (exact == g_figures.end() || placed == g_figures.end() || exact->second.ours.ms.empty() ||
            placed->second.ours.ms.empty())
            continue;
        std::printf("render_bench: %s frame, fractional x -> placed as the game: p50 %.3f -> %.3f ms, CPU p50 %.3f -> "
                    "%.3f ms\n",
                    cold ? "game cold" : "game warm", exact->second.ours.p50(), placed->second.ours.p50(),
                    exact->second.oursCpu.p50(), placed->second.oursCpu.p50());
    }
    const auto cold = g_figures.find("cold 1080p");
    if (cold != g_figures.end() && !cold->second.ours.ms.empty())
        std::printf("render_bench: cold 1080p p50 %.3f ms, CPU p50 %.3f ms (goal <= 4 ms)\n", cold->second.ours.p50(),
                    cold->second.oursCpu.p50());
    return 0;
}
