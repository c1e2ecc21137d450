// Cost of one rendered frame of a typical scene at 1920 x 1080: a full-window bitmap, 50
// bitmap-filled shapes, 200 small vector shapes and one glowing object, with alphas changing
// every frame. It is compared, in the same run, with compositing the same bitmaps by raw cairo
// calls (the least any renderer must spend); "ratio" is renderer / raw, by frame-time medians.
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/filters/Filters.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace flash::display;
using flash::geom::Matrix;
using flash::render::Renderer;
using flash::render::RenderOptions;
using flash::render::RenderTarget;

constexpr int kWidth = 1920, kHeight = 1080;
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

struct Scene {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<BitmapData> background;
    std::vector<std::shared_ptr<BitmapData>> images;
    std::vector<std::shared_ptr<Shape>> bitmapShapes;
    std::vector<std::shared_ptr<Shape>> vectorShapes;
    std::shared_ptr<Sprite> glowing;
    int frame = 0;

    Scene() {
        background = std::make_shared<BitmapData>(kWidth, kHeight, false, 0);
        std::vector<uint32_t> px(size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                px[size_t(y) * kWidth + size_t(x)] = 0xFF000000u | uint32_t((x * 255 / kWidth) << 16) |
                                                     uint32_t((y * 255 / kHeight) << 8) | uint32_t((x ^ y) & 0x3F);
        background->setPixels(background->rect(), px.data());
        root->addChild(std::make_shared<Bitmap>(background));

        for (int i = 0; i < 5; ++i)
            images.push_back(artImage(96 + 16 * i, 80 + 8 * i, 0x3060C0u + 0x201000u * uint32_t(i)));
        for (int i = 0; i < kBitmapShapes; ++i) {
            auto s = std::make_shared<Shape>();
            const auto& img = images[size_t(i) % images.size()];
            s->graphics().beginBitmapFill(img, nullptr, false, true);
            s->graphics().drawRect(0, 0, img->width(), img->height());
            s->set_x(40 + (i % 10) * 185);
            s->set_y(60 + (i / 10) * 200);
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
            s->set_x(30 + (i % 20) * 95);
            s->set_y(40 + (i / 20) * 104);
            root->addChild(s);
            vectorShapes.push_back(s);
        }
        glowing = std::make_shared<Sprite>();
        glowing->graphics().beginFill(0xFFD54F);
        glowing->graphics().drawEllipse(0, 0, 220, 110);
        glowing->set_filters({std::make_shared<flash::filters::GlowFilter>(0xFF6F00, 1, 16, 16, 2, 2)});
        glowing->set_x(850);
        glowing->set_y(480);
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

// The same pixels as plain cairo surfaces, composited with nothing but cairo calls.
struct RawCairo {
    struct Item {
        cairo_surface_t* surface;
        double x, y;
        int alphaIndex; // -1: opaque
    };
    std::vector<Item> items;
    std::vector<std::shared_ptr<BitmapData>> keep; // pixels of the pre-rendered shapes

    static cairo_surface_t* wrap(BitmapData& b) {
        return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b.data()),
                                                   b.transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                                   b.width(), b.height(), b.stride());
    }

    // Pre-renders an object (a vector shape, the glow) into a bitmap once.
    void addPrerendered(Renderer& r, const DisplayObject& o, int alphaIndex) {
        const auto bounds = o.getBounds(nullptr);
        const int pad = 1;
        auto b = std::make_shared<BitmapData>(int(bounds.width) + 2 * pad, int(bounds.height) + 2 * pad, true, 0);
        RenderOptions opts;
        opts.matrix = Matrix(1, 0, 0, 1, pad - bounds.x, pad - bounds.y);
        opts.applyRootTransform = false;
        r.render(o, RenderTarget::of(*b), opts);
        keep.push_back(b);
        items.push_back({wrap(*b), o.x() + bounds.x - pad, o.y() + bounds.y - pad, alphaIndex});
    }

    explicit RawCairo(Scene& s) {
        Renderer r;
        items.push_back({wrap(*s.background), 0, 0, -1});
        for (size_t i = 0; i < s.bitmapShapes.size(); ++i)
            items.push_back(
                {wrap(*s.images[i % s.images.size()]), s.bitmapShapes[i]->x(), s.bitmapShapes[i]->y(), int(i)});
        for (const auto& v : s.vectorShapes) addPrerendered(r, *v, -1);
        // The glow's filtered output, as the renderer's cache holds it.
        auto b = std::make_shared<BitmapData>(300, 190, true, 0);
        RenderOptions opts;
        opts.matrix = Matrix(1, 0, 0, 1, 40, 40);
        Sprite holder;
        auto copy = std::make_shared<Sprite>();
        copy->graphics().beginFill(0xFFD54F);
        copy->graphics().drawEllipse(0, 0, 220, 110);
        copy->set_filters(s.glowing->filters());
        holder.addChild(copy);
        r.render(holder, RenderTarget::of(*b), opts);
        keep.push_back(b);
        items.push_back({wrap(*b), s.glowing->x() - 40, s.glowing->y() - 40, 99});
    }
    ~RawCairo() {
        for (auto& i : items) cairo_surface_destroy(i.surface);
    }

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

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Figures {
    double rendererMs = 0, rawMs = 0;
};
Figures g_figures;

// Each iteration renders one frame with the renderer and one with raw cairo, alternating, so both
// see the same machine state; the reported time is the renderer's.
void BM_SceneFrame(benchmark::State& state) {
    Scene scene;
    RawCairo raw(scene);
    Renderer renderer;
    BitmapData target(kWidth, kHeight, true, 0);
    BitmapData rawTarget(kWidth, kHeight, true, 0);
    cairo_surface_t* rawSurface = RawCairo::wrap(rawTarget);
    cairo_t* cr = cairo_create(rawSurface);
    RenderOptions opts;
    opts.clearColor = 0xFF000000;
    // Two warm-up frames fill the caches, as a running game has them.
    for (int i = 0; i < 2; ++i) {
        renderer.nextFrame();
        renderer.render(*scene.root, RenderTarget::of(target), opts);
    }
    std::vector<double> ours, theirs;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        scene.advance();
        const auto t0 = Clock::now();
        renderer.nextFrame();
        renderer.render(*scene.root, RenderTarget::of(target), opts);
        const auto t1 = Clock::now();
        raw.render(scene, cr);
        cairo_surface_flush(rawSurface);
        const auto t2 = Clock::now();
        const double a = std::chrono::duration<double, std::milli>(t1 - t0).count();
        ours.push_back(a);
        theirs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        state.SetIterationTime(a / 1000);
        benchmark::DoNotOptimize(target.data());
    }
    cairo_destroy(cr);
    cairo_surface_destroy(rawSurface);
    g_figures = {median(ours), median(theirs)};
    state.counters["median_ms"] = g_figures.rendererMs;
    state.counters["raw_median_ms"] = g_figures.rawMs;
    state.counters["ratio"] = g_figures.rawMs > 0 ? g_figures.rendererMs / g_figures.rawMs : 0;
}
BENCHMARK(BM_SceneFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_figures.rawMs > 0)
        std::printf("render_bench: median frame %.3f ms, raw cairo %.3f ms, ratio %.2f (goal: <= 4 ms, ratio <= 2)\n",
                    g_figures.rendererMs, g_figures.rawMs, g_figures.rendererMs / g_figures.rawMs);
    return 0;
}
