// Scene changes and progress saves. Goals: a scene change with a 1920 x 1080 background and 200
// timeline children, cover frames excluded, <= 50 ms including the old scene's teardown, the new
// scene's build and its image decodes; saving a progress text of 500 keys <= 1 ms; no frame of the
// change to the title, or of the title's first second, over 16 ms on one core; no frame of a change
// into any of the game's scenes, on the demo data, over 16 ms.
#include "app/layers/GameLayers.h"
#include "bench/BenchFolders.h"
#include "bench/BenchImages.h"
#include "engine/CLayerManager.h"
#include "engine/CMainTimer.h"
#include "engine/CObjectUpdateList.h"
#include "engine/CSaveGame.h"
#include "engine/app/ApplicationMain.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "engine/input/CMouse.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBaseLocation.h"
#include "framework/CBbtManager.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "framework/FrameworkStartup.h"
#include "framework/frontend/CTitlePreparation.h"
#include "framework/frontend/CTitleTextEffect.h"
#include "framework/frontend/FrontEndScenes.h"
#include "locations/LocationsStartup.h"
#include "platform/app/Application.h"
#include "platform/assets/Assets.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"
#include "platform/render/Renderer.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"
#include "swf/utils/CSwfDrawingBudget.h"
#include "swf/utils/CSwfMemoryManager.h"
#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/DemoDataGenerator.h"
#include "tools/demo-data/LibraryWriter.h"
#include "tools/demo-data/PngEncoder.h"
#include "tools/swfwriter/ImageEncoding.h"
#include "tools/swfwriter/SwfFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

constexpr const char* kLayers[] = {"scene",   "transitions2", "diaries_blocker", "diaries", "bbt",
                                   "gui",     "blocker",      "dialogs",         "mouse",   "transitions",
                                   "console", "fps",          "black_bars"};

// A scene of the shape the locations have: a full-screen painted background and 200 children,
// a quarter of them with several frames.
// Without a background picture the scene is a plain rectangle, to tell the decode from the rest.
demodata::ClipSpec sceneSymbol(const std::string& name, const std::string& background) {
    demodata::ClipSpec scene = demodata::clip(name, {0, 0, 1920, 1080}).withoutCaption();
    if (!background.empty()) scene.showing(background);
    for (int i = 0; i < 200; ++i) {
        std::string childName = "c";
        childName += std::to_string(i);
        demodata::ClipSpec child = demodata::clip(childName, {0, 0, 40, 30}).withoutCaption();
        if (i % 4 == 0) child.withFrames(3);
        scene.child(childName, child, (i % 20) * 60, (i / 20) * 60);
    }
    return scene;
}

enum Picture { kNoPicture = 0, kLosslessPicture = 1, kJpegPicture = 2, kFrontEndArt = 3 };

// The art as the game's libraries hold it: each scene's background a 1920 x 1080 JPEG filling a
// rectangle, then 200 children, a quarter of them with three frames.
std::vector<uint8_t> jpegLibrary() {
    constexpr int kW = 1920, kH = 1080;
    swfwriter::SwfFile file;
    swfwriter::TagStream& t = file.tags;
    swfwriter::Shape box;
    box.id = 1;
    box.styles.fills = {swfwriter::FillStyle::solid(0xFF336699)};
    swfwriter::StyleChange start;
    start.moveTo = std::pair{0, 0};
    start.fill1 = 1;
    box.records = {start, swfwriter::StraightEdge{800, 0}, swfwriter::StraightEdge{0, 600},
                   swfwriter::StraightEdge{-800, 0}, swfwriter::StraightEdge{0, -600}};
    t.defineShape(box);
    swfwriter::TagStream three;
    three.placeObject2({.depth = 1, .characterId = 1}).showFrame().showFrame().showFrame().end();
    t.defineSprite(2, 3, three);
    const std::vector<uint32_t> pixels = bench_images::scenePixels(kW, kH);
    for (int scene = 0; scene < 2; ++scene) {
        const int bitmapId = 10 + scene * 10, shapeId = bitmapId + 1, spriteId = bitmapId + 2;
        t.defineBitsJPEG(21, bitmapId, swfwriter::encodeJpeg(kW, kH, pixels, 85));
        swfwriter::Shape bg;
        bg.id = shapeId;
        bg.version = 3;
        bg.bounds = {0, kW * 20, 0, kH * 20};
        bg.styles.fills = {swfwriter::FillStyle::bitmap(bitmapId, swfwriter::Matrix{std::pair{20.0, 20.0}})};
        bg.records = {start, swfwriter::StraightEdge{kW * 20, 0}, swfwriter::StraightEdge{0, kH * 20},
                      swfwriter::StraightEdge{-kW * 20, 0}, swfwriter::StraightEdge{0, -kH * 20}};
        t.defineShape(bg);
        swfwriter::TagStream body;
        body.placeObject2({.depth = 1, .characterId = shapeId});
        for (int i = 0; i < 200; ++i) {
            std::string name = "c";
            name += std::to_string(i);
            body.placeObject2(
                {.depth = 2 + i,
                 .characterId = i % 4 == 0 ? 2 : 1,
                 .matrix = swfwriter::Matrix{std::nullopt, std::nullopt, (i % 20) * 1200, (i / 20) * 1200},
                 .name = name});
        }
        body.showFrame().end();
        t.defineSprite(spriteId, 1, body);
    }
    t.exportAssets({{12, "CBenchA_scene_mc"}, {22, "CBenchB_scene_mc"}}).end();
    return file.bytes();
}

template <const char* Name>
class CBenchScene : public CBaseLocation {
public:
    CBenchScene() : CBaseLocation(Name) {}
};
constexpr char kSceneA[] = "CBenchA_scene";
constexpr char kSceneB[] = "CBenchB_scene";

const std::filesystem::path& storageFolder() {
    static const std::filesystem::path folder = bench::scratchFolder("scene_bench_storage");
    return folder;
}

// The engine pieces a scene change touches, the framework's managers and the two scenes' art.
class World {
public:
    explicit World(Picture picture = kLosslessPicture) {
        flash::utils::setTraceSink([](const std::string&) {});
        flash::system::ApplicationStorage::setDirectory(storageFolder().string() + "/");
        auto& runtime = flash::system::Runtime::instance();
        runtime.reset();
        runtime.stage()->resize(1363, 768);
        CG::stageWidth = 1363;
        CG::stageHeight = 768;
        CG::root = std::make_shared<CRoot>();
        runtime.stage()->addChild(CG::root);
        CG::layers = corecode::create<CLayerManager>();
        for (const char* name : kLayers) CG::layers->addLayer(name);
        corecode::CMainTimer::start(CG::root.get());
        CG::savegame = corecode::create<CSaveGame>("quillane_save");
        CG::persSavegame = corecode::create<CSaveGame>("quillane_persistent_save");
        CG::updatelist = corecode::create<CObjectUpdateList>();
        CG::mouse = corecode::create<CMouse>();
        corecode::sound::CSoundManager::init();
        CG::bbt = corecode::create<CBbtManager>();
        CG::progress = corecode::create<CProgress>();
        CG::scenes = corecode::create<CSceneManager>();

        CG::assetLoader = std::make_shared<corecode::CAssetLoader>();
        if (picture == kFrontEndArt) {
            // The demo data's front-end screens and effect art, as the game loads them.
            const demodata::AreaData area = demodata::frameworkArea();
            m_ok = load(area.assets, "assets") && load(area.effects, "effect_assets_flash");
            framework::registerFrontEndScenes();
            return;
        }
        std::vector<uint8_t> bytes;
        if (picture == kJpegPicture) {
            bytes = jpegLibrary();
        } else {
            const bool lossless = picture == kLosslessPicture;
            demodata::LibrarySymbols symbols;
            symbols.bitmaps = {{"CBenchA_bg", 1920, 1080, demodata::Pattern::Plate, 0xFF335577},
                               {"CBenchB_bg", 1920, 1080, demodata::Pattern::Plate, 0xFF775533}};
            symbols.clips = {sceneSymbol("CBenchA_scene_mc", lossless ? "CBenchA_bg" : ""),
                             sceneSymbol("CBenchB_scene_mc", lossless ? "CBenchB_bg" : "")};
            demodata::LibraryWriter writer("assets.swf");
            writer.add(symbols, "bench");
            bytes = writer.build();
        }
        m_ok = CG::assetLoader->loadSwfFromByteArray(std::move(bytes), "assets", nullptr) != nullptr;
        CSceneManager::registerSceneClass<CBenchScene<kSceneA>>(kSceneA);
        CSceneManager::registerSceneClass<CBenchScene<kSceneB>>(kSceneB);
    }
    ~World() {
        if (CG::scenes) CG::scenes->GotoScene("CNone", "", "first");
        corecode::CMainTimer::reset();
        CG::reset();
        framework::resetState();
        flash::system::Runtime::instance().reset();
        flash::system::ApplicationStorage::setDirectory("");
        flash::utils::setTraceSink({});
        bench::removeScratchFolder(storageFolder());
    }
    bool ok() const { return m_ok; }

private:
    static bool load(const demodata::LibrarySymbols& symbols, const std::string& name) {
        demodata::LibraryWriter writer(name + ".swf");
        writer.add(symbols, "bench");
        std::vector<uint8_t> bytes = writer.build();
        return !bytes.empty() && CG::assetLoader->loadSwfFromByteArray(std::move(bytes), name, nullptr) != nullptr;
    }

    bool m_ok = false;
};

// The old scene torn down and the new one built, on stage and switched to, in one call: the
// "first" kind runs the whole swap without cover frames. Each scene's 1920 x 1080 background is
// decoded at every change (the swap releases the old scene's pictures). Argument 2: a JPEG, as the
// game's art has it; 1: a lossless picture, as the demo data has it (a flat plate inflating from
// 8 KB to 8 MB); 0: no picture, the teardown and build alone.
void BM_SceneChange(benchmark::State& state) {
    World world(static_cast<Picture>(state.range(0)));
    if (!world.ok()) {
        state.SkipWithError("the bench library did not load");
        return;
    }
    // The first scene always comes under "dark"; let it finish.
    CG::scenes->GotoScene(kSceneA);
    auto& runtime = flash::system::Runtime::instance();
    for (int i = 0; i < 100 && CG::scenes->m_bTransitionOn; ++i) {
        runtime.advanceTime(1000.0 / 60);
        runtime.runFrame();
    }
    CG::scenes->GotoScene(kSceneB, "", "first");
    bool toA = true;
    for (auto _ : state) {
        CG::scenes->GotoScene(toA ? kSceneA : kSceneB, "", "first");
        toA = !toA;
    }
    if (!CG::scenes->m_CurrentScene || !CG::scenes->m_CurrentScene->m_pSceneClip)
        state.SkipWithError("no scene was built");
    else
        state.counters["children"] = CG::scenes->m_CurrentScene->m_pSceneClip->numChildren();
}
BENCHMARK(BM_SceneChange)->Arg(kJpegPicture)->Arg(kLosslessPicture)->Arg(kNoPicture)->Unit(benchmark::kMillisecond);

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The change from the options to the title on the demo data's front-end art, every frame of it as
// the game plays it (a frame turn, then the stage drawn at 1363 x 768 by the renderer on one core),
// until a second after the change ended. Argument 1: the title's first showing (the renderer's
// caches empty, nothing decoded or prepared); 0: a later return to it, built at the swap; 3: the
// same return asked for as the options' menu entry asks, the title prepared while the options fade
// out (its first showing prepared in full, as while the logo shows at boot); 2: a later return with
// the title's glows blurred anew, as before they were kept. Times are CPU times of the thread; the
// reported time is the worst frame of each change. Counters: the worst frame before the swap, the
// swap frame, the three after it, and the worst of the title's first second.
void BM_ChangeToTitleFrames(benchmark::State& state) {
    World world(kFrontEndArt);
    if (!world.ok()) {
        state.SkipWithError("the front-end art did not load");
        return;
    }
    const bool first = state.range(0) == 1, blurAgain = state.range(0) == 2, prepared = state.range(0) == 3;
    auto& runtime = flash::system::Runtime::instance();
    auto& renderer = platform::render::Renderer::shared();
    renderer.setTileWorkers(0);
    const platform::render::FrameSize size = platform::render::Renderer::frameSize(*runtime.stage());
    flash::display::BitmapData target(size.width, size.height, false, 0);
    const auto frame = [&] {
        const double t0 = threadCpuMs();
        runtime.advanceTime(1000.0 / 60);
        runtime.runFrame();
        renderer.renderStage(*runtime.stage(), platform::render::RenderTarget::of(target));
        return threadCpuMs() - t0;
    };
    const auto settle = [&] {
        for (int i = 0; i < 600 && CG::scenes->m_bTransitionOn; ++i) frame();
        for (int i = 0; i < 5; ++i) frame();
    };
    CG::scenes->GotoScene("COptions_scene");
    settle();
    if (!first) { // the title shown once before
        // As at boot, where the title is prepared in full while the logo shows.
        if (prepared) {
            CTitlePreparation::start(CG::scenes->m_CurrentScene);
            for (int i = 0; i < 600 && CTitlePreparation::stage() != CTitlePreparation::Stage::Ready; ++i) frame();
        }
        CG::scenes->GotoScene("CTitle_scene");
        settle();
        CG::scenes->GotoScene("COptions_scene");
        settle();
    }
    double before = 0, swap = 0, after[3] = {0, 0, 0}, firstSecond = 0, worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (first) {
            renderer.clearCaches();
            swfnew::utils::CSwfMemoryManager::freeMemory(0);
            swfnew::utils::CSwfDrawingBudget::reset();
        }
        if (first || blurAgain) CTitleTextEffect::clearGlowCache();
        state.ResumeTiming();
        if (prepared)
            CTitlePreparation::gotoTitle(CG::scenes->m_CurrentScene);
        else
            CG::scenes->GotoScene("CTitle_scene");
        double worstBefore = 0, worstAfter = 0, swapMs = 0, afterMs[3] = {0, 0, 0};
        int sinceSwap = -1;
        for (int i = 0; i < 600 && (CG::scenes->m_bTransitionOn || sinceSwap < 0 || sinceSwap < 60); ++i) {
            const bool swapped = sinceSwap >= 0;
            const double ms = frame();
            if (!swapped && CG::scenes->m_CurrentScene && CG::scenes->m_CurrentScene->m_szName == "CTitle_scene") {
                sinceSwap = 0;
                swapMs = ms;
                continue;
            }
            if (!swapped) {
                worstBefore = std::max(worstBefore, ms);
                continue;
            }
            if (sinceSwap < 3) afterMs[sinceSwap] = ms;
            worstAfter = std::max(worstAfter, ms);
            ++sinceSwap;
        }
        const double worstFrame = std::max({worstBefore, swapMs, worstAfter});
        state.SetIterationTime(worstFrame / 1000);
        before = std::max(before, worstBefore);
        swap = std::max(swap, swapMs);
        for (int k = 0; k < 3; ++k) after[k] = std::max(after[k], afterMs[k]);
        firstSecond = std::max(firstSecond, worstAfter);
        worst = std::max(worst, worstFrame);
        state.PauseTiming();
        CG::scenes->GotoScene("COptions_scene");
        settle();
        state.ResumeTiming();
    }
    state.counters["before_ms"] = before;
    state.counters["swap_ms"] = swap;
    state.counters["after1_ms"] = after[0];
    state.counters["after2_ms"] = after[1];
    state.counters["after3_ms"] = after[2];
    state.counters["first_second_ms"] = firstSecond;
    state.counters["worst_ms"] = worst;
    renderer.setTileWorkers(-1);
}
BENCHMARK(BM_ChangeToTitleFrames)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Arg(3)
    ->UseManualTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

// Every scene of the game, changed into as the player changes into it: the real game on the demo
// data (written once into a scratch folder), each registered location asked for in turn with the
// game's usual "fade", every frame from the request to half a second after the change ended run and
// drawn at 1363 x 768 by the renderer on one core. The reported time is each iteration's slowest
// frame (CPU time of the thread); the label names the slowest scene and the counters give its
// slowest frame (CPU and wall time, each scene's best of the iterations) and the median over the
// scenes of theirs; the first pass (nothing cached yet) is reported apart.
void BM_ChangeIntoEveryScene(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path root = bench::scratchFolder("scene_bench_every_scene");
    demodata::DemoDataGenerator::Options options;
    options.output = root / "data";
    options.videos = false; // no scene change plays one
    demodata::DemoDataGenerator generator(options, demodata::allAreas());
    if (!generator.run()) {
        state.SkipWithError("the demo data could not be written");
        bench::removeScratchFolder(root);
        return;
    }
    fs::create_directories(root / "storage");
    flash::utils::setTraceSink([](const std::string&) {});
    flash::system::ApplicationStorage::setDirectory((root / "storage").string() + "/");
    quillane::installGameLayers();
    {
        platform::backend::HeadlessBackend backend(1363, 768);
        platform::app::Application app(backend, ApplicationMain::appConfig());
        const fs::path data = options.output;
        if (!app.start([data](platform::app::Application&) { ApplicationMain::startWithDataIn(data); }) ||
            app.exitRequested() || !CG::scenes) {
            state.SkipWithError("the game did not start on the demo data");
        } else {
            auto& runtime = flash::system::Runtime::instance();
            auto& renderer = platform::render::Renderer::shared();
            renderer.setTileWorkers(0);
            // One frame as the game plays it; its thread CPU and wall milliseconds.
            const auto frame = [&] {
                const double cpu0 = threadCpuMs();
                const auto wall0 = std::chrono::steady_clock::now();
                runtime.advanceTime(1000.0 / 60);
                app.turn();
                app.renderFrame();
                return std::pair{
                    threadCpuMs() - cpu0,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count()};
            };
            for (int i = 0; i < 600 && CG::scenes->m_bTransitionOn; ++i) frame(); // the splash arriving
            // Per scene, the slowest frame of its change in the iteration where that was least slow:
            // a frame that is slow every time counts, a stall of the shared machine does not.
            std::map<std::string, std::pair<double, double>> slowestOf; // cpu, wall
            // And the first pass on its own, as a player first meets each room (nothing cached yet).
            double firstPassWorst = 0;
            std::string firstPassScene;
            bool firstPass = true;
            for (auto _ : state) {
                double iterationWorst = 0;
                for (const std::string& scene : locations::registeredScenes()) {
                    CG::scenes->GotoScene(scene);
                    std::pair<double, double> slowest{0, 0};
                    for (int i = 0, after = 0; i < 900 && after < 30; ++i) {
                        const auto ms = frame();
                        if (ms.first > slowest.first) slowest = ms;
                        if (!CG::scenes->m_bTransitionOn) ++after;
                    }
                    const auto known = slowestOf.find(scene);
                    if (known == slowestOf.end() || slowest.first < known->second.first) slowestOf[scene] = slowest;
                    iterationWorst = std::max(iterationWorst, slowest.first);
                    if (firstPass && slowest.first > firstPassWorst) {
                        firstPassWorst = slowest.first;
                        firstPassScene = scene;
                    }
                }
                firstPass = false;
                state.SetIterationTime(iterationWorst / 1000);
            }
            std::string worstScene;
            std::pair<double, double> worst{0, 0};
            std::vector<double> slowest;
            for (const auto& [scene, ms] : slowestOf) {
                slowest.push_back(ms.first);
                if (ms.first > worst.first) {
                    worst = ms;
                    worstScene = scene;
                }
            }
            std::sort(slowest.begin(), slowest.end());
            state.SetLabel("slowest: " + worstScene + ", first pass: " + firstPassScene);
            state.counters["first_pass_worst_ms"] = firstPassWorst;
            state.counters["scenes"] = static_cast<double>(slowestOf.size());
            state.counters["worst_cpu_ms"] = worst.first;
            state.counters["worst_wall_ms"] = worst.second;
            state.counters["median_scene_ms"] = slowest.empty() ? 0 : slowest[slowest.size() / 2];
            renderer.setTileWorkers(-1);
        }
        quillane::endGame(app);
    }
    quillane::resetGlobalState();
    flash::system::ApplicationStorage::setDirectory("");
    flash::utils::setTraceSink({});
    bench::removeScratchFolder(root);
}
BENCHMARK(BM_ChangeIntoEveryScene)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

const std::filesystem::path& splashFolder() {
    static const std::filesystem::path folder = bench::scratchFolder("scene_bench_splash");
    return folder;
}

// The publisher's logo as the game reads it: a 1363 x 768 picture in the asset library.
bool writeSplash() {
    std::vector<uint32_t> pixels(std::size_t(1363) * 768, 0xFF101820);
    std::string error;
    const std::vector<uint8_t> png = demodata::PngEncoder::encode(1363, 768, pixels, error);
    std::filesystem::create_directories(splashFolder() / "assets_windows");
    std::ofstream(splashFolder() / "manifest") << "IMAGE assets_windows/publ_splash.png\n";
    std::ofstream out(splashFolder() / "assets_windows" / "publ_splash.png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return !png.empty() && out.good();
}

// The title's first showing at boot on the demo data's front-end art: the publisher's logo shows
// (arriving under "dark") with every cache empty, ends after its three seconds, and the title
// comes under "fade". Every frame from the logo's end through the title's first second is timed
// (a frame turn, then the stage drawn at 1363 x 768 on one core). Argument 1: the title prepared
// while the logo shows; 0: built at the swap, as before. Reported: the slowest frame (thread CPU
// time); counters: the slowest frame by CPU and by wall clock, the sums of the window, and the
// slowest frame while the logo showed (where the preparation now runs).
void BM_TitleFirstShowingAtBoot(benchmark::State& state) {
    const bool prepare = state.range(0) == 1;
    if (!writeSplash()) {
        state.SkipWithError("the splash picture could not be written");
        return;
    }
    double worstCpu = 0, worstWall = 0, sumCpu = 0, sumWall = 0, worstLogo = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CTitlePreparation::setEnabled(prepare);
        platform::assets::Assets::init(splashFolder());
        {
            World world(kFrontEndArt);
            if (!world.ok()) {
                state.SkipWithError("the front-end art did not load");
                break;
            }
            auto& runtime = flash::system::Runtime::instance();
            auto& renderer = platform::render::Renderer::shared();
            renderer.setTileWorkers(0);
            renderer.clearCaches();
            swfnew::utils::CSwfMemoryManager::freeMemory(0);
            swfnew::utils::CSwfDrawingBudget::reset();
            CTitleTextEffect::clearGlowCache();
            const platform::render::FrameSize size = platform::render::Renderer::frameSize(*runtime.stage());
            flash::display::BitmapData target(size.width, size.height, false, 0);
            double cpu = 0, wall = 0;
            const auto frame = [&] {
                const double c0 = threadCpuMs();
                const auto w0 = std::chrono::steady_clock::now();
                runtime.advanceTime(1000.0 / 60);
                runtime.runFrame();
                renderer.renderStage(*runtime.stage(), platform::render::RenderTarget::of(target));
                cpu = threadCpuMs() - c0;
                wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
            };
            state.ResumeTiming();
            CG::scenes->GotoScene("CSplash_scene");
            const auto onTitle = [] {
                return CG::scenes->m_CurrentScene && CG::scenes->m_CurrentScene->m_szName == "CTitle_scene";
            };
            // The logo: until its three seconds end and the change to the title begins.
            for (int i = 0; i < 600 && !(onTitle() || (CG::scenes->m_bTransitionOn &&
                                                       CG::scenes->m_SceneInfo.szScene == "CTitle_scene"));
                 ++i) {
                frame();
                worstLogo = std::max(worstLogo, cpu);
            }
            int sinceTitle = -1;
            double worstThisTime = 0;
            for (int i = 0; i < 600 && (sinceTitle < 0 || CG::scenes->m_bTransitionOn || sinceTitle < 60); ++i) {
                frame();
                if (sinceTitle < 0 && onTitle()) sinceTitle = 0;
                if (sinceTitle >= 0) ++sinceTitle;
                worstThisTime = std::max(worstThisTime, cpu);
                worstCpu = std::max(worstCpu, cpu);
                worstWall = std::max(worstWall, wall);
                sumCpu += cpu;
                sumWall += wall;
                ++frames;
            }
            state.SetIterationTime(worstThisTime / 1000);
            state.PauseTiming();
            renderer.setTileWorkers(-1);
        }
        platform::assets::Assets::reset();
        state.ResumeTiming();
    }
    CTitlePreparation::setEnabled(true);
    bench::removeScratchFolder(splashFolder());
    const double n = double(state.iterations());
    state.counters["worst_cpu_ms"] = worstCpu;
    state.counters["worst_wall_ms"] = worstWall;
    state.counters["sum_cpu_ms"] = n > 0 ? sumCpu / n : 0;
    state.counters["sum_wall_ms"] = n > 0 ? sumWall / n : 0;
    state.counters["frames"] = n > 0 ? frames / n : 0;
    state.counters["logo_worst_cpu_ms"] = worstLogo;
}
BENCHMARK(BM_TitleFirstShowingAtBoot)->Arg(0)->Arg(1)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

// A progress list of 500 keys of every kind.
void fillProgress() {
    CProgress::CLEARPROGRESS();
    for (int i = 0; i < 500; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 4) {
            case 0: CProgress::SETVAL("FS_object" + n, i % 7); break;
            case 1: CProgress::SETBOOL("place" + n + "_first", i % 2); break;
            case 2: CProgress::SETVAL("slider" + n, 1.0 / (i + 3)); break;
            default: CProgress::SETSTRING("text" + n, "CPlace" + n + "_scene"); break;
        }
    }
}

void BM_ProgressSaveText500Keys(benchmark::State& state) {
    World world;
    fillProgress();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const CProgress::Text text = CG::progress->getProgressSaveString();
        bytes = text ? text->size() : 0;
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ProgressSaveText500Keys)->Unit(benchmark::kMicrosecond);

// The same text handed to the game save's store as it writes (the file is written by its
// background writer).
void BM_ProgressSave500KeysToStore(benchmark::State& state) {
    World world;
    fillProgress();
    for (auto _ : state) CG::savegame->saveToFile();
}
BENCHMARK(BM_ProgressSave500KeysToStore)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
