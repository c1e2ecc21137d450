// Cost per frame of the scene effects at 1920 x 1080 with rendering included. Goals: 500 live
// particles <= 1 ms a frame (update + draw); a title-like scene with one dust effect, four fogs and
// one light <= 2 ms a frame on top of its background; the camp fire close-up (its fire and its big
// smoke, fully grown) <= 1 ms a frame on top of its background. Each is measured beside the same scene without
// the effects (BM_Background), and the update alone is measured apart so the render share shows.
//
// Two render sizes (the benchmark argument): 0 draws the game's 1363 x 768 stage scaled up into a
// full 1920 x 1080 target; 1 draws it 1:1 into 1363 x 768, which is what the game renders for a
// 1920 x 1080 window (it renders at the design height of 768 rows and the presenter scales up).
#include "bench/BenchImages.h"
#include "engine/UniformRandom.h"
#include "engine/app/CG.h"
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CParticleEngine.h"
#include "framework/effects/CRollingFogEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "locations/grounds/beehives/FireAndSmoke.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/utils/Trace.h"
#include "platform/render/Renderer.h"
#include "swf/CAssetLoader.h"
#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/LibraryWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace {

using platform::render::Renderer;
using platform::render::RenderOptions;
using platform::render::RenderTarget;

constexpr int kWidth = 1920, kHeight = 1080;

bool loadLibrary(const demodata::LibrarySymbols& symbols, const std::string& name) {
    demodata::LibraryWriter writer(name + ".swf");
    writer.add(symbols, "bench");
    std::vector<uint8_t> bytes = writer.build();
    return !bytes.empty() && CG::assetLoader->loadSwfFromByteArray(std::move(bytes), name, nullptr) != nullptr;
}

// The demo data's effect art, loaded once.
bool loadArt() {
    static const bool ok = [] {
        flash::utils::setTraceSink([](const std::string&) {});
        // The same effects every run, so two builds draw the same frames (and count the same work).
        corecode::UniformRandom::setSource([] {
            static std::mt19937_64 numbers(2026);
            return std::uniform_real_distribution<double>(0, 1)(numbers);
        });
        const auto folder = std::filesystem::temp_directory_path() / "quillane_effects_bench";
        std::filesystem::create_directories(folder);
        flash::system::ApplicationStorage::setDirectory(folder.string() + "/");
        CG::stageWidth = 1363;
        CG::stageHeight = 768;
        CG::assetLoader = std::make_shared<corecode::CAssetLoader>();
        const demodata::AreaData area = demodata::frameworkArea();
        return loadLibrary(area.assets, "assets") && loadLibrary(area.effects, "effect_assets_flash");
    }();
    return ok;
}

// A painted 1920 x 1080 background, and the game's stage scaled up over it.
struct Scene {
    std::shared_ptr<flash::display::Sprite> root = std::make_shared<flash::display::Sprite>();
    std::shared_ptr<flash::display::Sprite> stage = std::make_shared<flash::display::Sprite>();
    Renderer renderer;
    const bool designSize;
    flash::display::BitmapData target;
    RenderOptions opts;

    explicit Scene(bool atDesignSize)
        : designSize(atDesignSize), target(atDesignSize ? 1363 : kWidth, atDesignSize ? 768 : kHeight, true, 0) {
        const int w = target.width(), h = target.height();
        auto background = std::make_shared<flash::display::BitmapData>(w, h, false, 0);
        const std::vector<uint32_t> px = bench_images::scenePixels(w, h);
        background->setPixels(background->rect(), px.data());
        root->addChild(std::make_shared<flash::display::Bitmap>(background));
        stage->set_scaleX(double(w) / 1363);
        stage->set_scaleY(double(h) / 768);
        root->addChild(stage);
        opts.clearColor = 0xFF000000;
    }
    void render() {
        renderer.nextFrame();
        renderer.render(*root, RenderTarget::of(target), opts);
    }
};

// What the renderer did per frame over the timed loop, so a figure can be read against its work.
struct StatsDelta {
    platform::render::RenderStats before;
    explicit StatsDelta(const Renderer& r) : before(r.stats()) {}
    void report(benchmark::State& state, const Renderer& r) const {
        const auto& now = r.stats();
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1;
        state.counters["layers"] = double(now.layerRenders - before.layerRenders) / n;
        state.counters["direct_adds"] = double(now.directAdds - before.directAdds) / n;
        state.counters["direct_shapes"] = double(now.directShapeDraws - before.directShapeDraws) / n;
        state.counters["placed_shapes"] = double(now.shapeCacheHits - before.shapeCacheHits) / n;
        state.counters["rasterized_shapes"] = double(now.shapeRasterizations - before.shapeRasterizations) / n;
        state.counters["resampled_shapes"] = double(now.shapeResampledHits - before.shapeResampledHits) / n;
        state.counters["direct_tiles"] = double(now.directTiles - before.directTiles) / n;
        state.counters["composited_tiles"] = double(now.compositedTiles - before.compositedTiles) / n;
    }
};

// About `live` particles (500 by default): live / 100 born a frame, each living 100 frames.
std::shared_ptr<CParticleEngine> particles(Scene& scene, bool white = false, int live = 500) {
    auto engine = flash::display::create<CParticleEngine>();
    engine->set_x(500);
    engine->set_y(500);
    engine->m_nRadiusX = 200;
    engine->m_nRadiusY = 60;
    engine->m_nBirthRate = 1;
    engine->m_nBirthRateInc = live / 100.0;
    engine->m_nLongevity = 50;
    engine->m_nDirection = 4.712;
    engine->m_nSpread = 0.6;
    engine->m_nVelocity = 10;
    engine->m_nBlendMode = 8;
    engine->m_szParticleMC = "CParticle_img_cloud1";
    if (white) engine->m_nStartCol = engine->m_nEndCol = 0xFFFFFF;
    scene.stage->addChild(engine);
    engine->init(corecode::Value{});
    for (int i = 0; i < 150; ++i) engine->update();
    return engine;
}

struct TitleEffects {
    std::shared_ptr<CSceneDustEffect> dust;
    std::vector<std::shared_ptr<CRollingFogEffect>> fogs;
    std::shared_ptr<CLightEffect> light;

    explicit TitleEffects(Scene& scene) {
        dust = flash::display::create<CSceneDustEffect>();
        dust->__MaxDustMotes = 20;
        dust->__spawn_chance = 5;
        scene.stage->addChild(dust);
        dust->dynamicallyCreateImage("Cdust_map_title");
        for (int i = 0; i < 4; ++i) {
            auto fog = flash::display::create<CRollingFogEffect>();
            fog->set_y(250 + i * 110);
            fog->__pulsates = i % 2 == 1;
            scene.stage->addChild(fog);
            fog->dynamicallyCreateImage();
            fogs.push_back(fog);
        }
        light = flash::display::create<CLightEffect>();
        light->__light_image = "CLightGlowImg";
        light->set_x(900);
        light->set_y(180);
        scene.stage->addChild(light);
        light->dynamicallyCreateImage();
        for (int i = 0; i < 100; ++i) update();
    }
    void update() {
        dust->update();
        for (auto& f : fogs) f->update();
        light->update();
    }
};

void BM_Background(benchmark::State& state) {
    if (!loadArt()) return state.SkipWithError("effect art did not load");
    Scene scene(state.range(0) == 1);
    scene.render();
    for (auto _ : state) scene.render();
}
BENCHMARK(BM_Background)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Particles500(benchmark::State& state) {
    if (!loadArt()) return state.SkipWithError("effect art did not load");
    Scene scene(state.range(0) == 1);
    auto engine = particles(scene);
    scene.render();
    const StatsDelta stats(scene.renderer);
    for (auto _ : state) {
        engine->update();
        scene.render();
    }
    stats.report(state, scene.renderer);
    state.counters["live"] = double(engine->m_llParticles.size());
    engine->destructor();
}
BENCHMARK(BM_Particles500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same with white particles: no tint, so the renderer draws each tile with alpha only.
void BM_Particles500White(benchmark::State& state) {
    if (!loadArt()) return state.SkipWithError("effect art did not load");
    Scene scene(state.range(0) == 1);
    auto engine = particles(scene, true);
    scene.render();
    for (auto _ : state) {
        engine->update();
        scene.render();
    }
    engine->destructor();
}
BENCHMARK(BM_Particles500White)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Particles500UpdateOnly(benchmark::State& state) {
    if (!loadArt()) return state.SkipWithError("effect art did not load");
    Scene scene(state.range(0) == 1);
    auto engine = particles(scene);
    for (auto _ : state) engine->update();
    state.counters["live"] = double(engine->m_llParticles.size());
    engine->destructor();
}
BENCHMARK(BM_Particles500UpdateOnly)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TitleEffects(benchmark::State& state) {
    if (!loadArt()) return state.SkipWithError("effect art did not load");
    Scene scene(state.range(0) == 1);
    TitleEffects effects(scene);
    scene.render();
    const StatsDelta stats(scene.renderer);
    for (auto _ : state) {
        effects.update();
        scene.render();
    }
    stats.report(state, scene.renderer);
    state.counters["motes"] = double(effects.dust->m_aDustMotes.size());
}
BENCHMARK(BM_TitleEffects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each kind of title effect alone (argument 1: dust, 2: the four fogs, 3: the light), at the design size.
void BM_TitleEffectAlone(benchmark::State& state) {
    if (!loadArt()) return state.SkipWithError("effect art did not load");
    Scene scene(true);
    TitleEffects effects(scene);
    const auto kind = state.range(0);
    effects.dust->set_visible(kind == 1);
    for (auto& f : effects.fogs) f->set_visible(kind == 2);
    effects.light->set_visible(kind == 3);
    scene.render();
    const StatsDelta stats(scene.renderer);
    for (auto _ : state) {
        effects.update();
        scene.render();
    }
    stats.report(state, scene.renderer);
}
BENCHMARK(BM_TitleEffectAlone)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_TitleEffectsUpdateOnly(benchmark::State& state) {
    if (!loadArt()) return state.SkipWithError("effect art did not load");
    Scene scene(state.range(0) == 1);
    TitleEffects effects(scene);
    for (auto _ : state) effects.update();
}
BENCHMARK(BM_TitleEffectsUpdateOnly)->Arg(1)->Unit(benchmark::kMicrosecond);

double medianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The effects' own cost under the same machine load (the machine may be shared): the scene with
// the effects and the same scene without them are drawn alternately, and effects_ms is the median
// of the per-frame differences (update included). The reported time is the scene with effects.
template <class Update>
void timeOnTopOfBackground(benchmark::State& state, Scene& with, Scene& without, Update&& update) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> on, off, extra;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        update();
        with.render();
        const auto t1 = Clock::now();
        without.render();
        const auto t2 = Clock::now();
        const double a = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const double b = std::chrono::duration<double, std::milli>(t2 - t1).count();
        on.push_back(a);
        off.push_back(b);
        extra.push_back(a - b);
        state.SetIterationTime(a / 1000);
    }
    if (on.empty()) return;
    state.counters["effects_ms"] = medianOf(extra);
    state.counters["with_ms"] = medianOf(on);
    state.counters["background_ms"] = medianOf(off);
    state.counters["ratio"] = medianOf(off) > 0 ? medianOf(on) / medianOf(off) : 0;
    state.counters["best_effects_ms"] =
        *std::min_element(on.begin(), on.end()) - *std::min_element(off.begin(), off.end());
}

// Argument: threads beside the renderer's own for the tile batch (-1: the machine's default, 0: none).
void BM_Particles500OnTopOfBackground(benchmark::State& state) {
    if (!loadArt()) return state.SkipWithError("effect art did not load");
    Scene scene(true), bare(true);
    if (state.range(0) >= 0) scene.renderer.setTileWorkers(int(state.range(0)));
    auto engine = particles(scene);
    scene.render();
    bare.render();
    timeOnTopOfBackground(state, scene, bare, [&] { engine->update(); });
    engine->destructor();
}
BENCHMARK(BM_Particles500OnTopOfBackground)->Arg(-1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// 100, 500 and 2,000 live particles on one thread (the renderer's own, no tile workers), at the
// size the game renders for a 1920 x 1080 window.
void BM_ParticlesOneThread(benchmark::State& state) {
    if (!loadArt()) return state.SkipWithError("effect art did not load");
    Scene scene(true), bare(true);
    scene.renderer.setTileWorkers(0);
    auto engine = particles(scene, false, int(state.range(0)));
    scene.render();
    bare.render();
    timeOnTopOfBackground(state, scene, bare, [&] { engine->update(); });
    state.counters["live"] = double(engine->m_llParticles.size());
    engine->destructor();
}
BENCHMARK(BM_ParticlesOneThread)->Arg(100)->Arg(500)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TitleEffectsOnTopOfBackground(benchmark::State& state) {
    if (!loadArt()) return state.SkipWithError("effect art did not load");
    Scene scene(true), bare(true);
    scene.renderer.setTileWorkers(0); // one thread
    TitleEffects effects(scene);
    scene.render();
    bare.render();
    timeOnTopOfBackground(state, scene, bare, [&] { effects.update(); });
}
BENCHMARK(BM_TitleEffectsOnTopOfBackground)->UseManualTime()->Unit(benchmark::kMillisecond);

// The camp fire fanned: the pit's fire and its big smoke in the pit's clip where the close-up puts
// it, both fully grown, at the size the game renders for a 1920 x 1080 window.
void BM_CampFireOnTopOfBackground(benchmark::State& state) {
    if (!loadArt()) return state.SkipWithError("effect art did not load");
    Scene scene(true), bare(true);
    scene.renderer.setTileWorkers(0); // one thread
    auto pit = std::make_shared<flash::display::Sprite>();
    pit->set_x(440);
    pit->set_y(260);
    scene.stage->addChild(pit);
    kit::SceneParticles emitters;
    auto fire = firepit::show(emitters, *pit, firepit::pitFire(), true);
    auto smoke = firepit::show(emitters, *pit, firepit::pitSmoke(false), true);
    scene.render();
    bare.render();
    timeOnTopOfBackground(state, scene, bare, [&] {
        fire->update();
        smoke->update();
    });
    state.counters["live"] = double(fire->m_llParticles.size() + smoke->m_llParticles.size());
}
BENCHMARK(BM_CampFireOnTopOfBackground)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
