// The journal. Goals: laying out and rasterising a 5,000-word page (a new scrolling text: layout,
// then the 255-pixel bands near its window drawn, as when the page opens) <= 30 ms, with the cost
// of drawing every band of the page as it is scrolled through shown beside it; a scrolling frame of an open page (the
// arrow held: the per-frame callbacks, then the whole stage rendered) <= 1 ms, for a 1920 x 1080 window (the game draws
// it at the design height, 1363 x 768, and the presenter scales up).
#include "engine/CLayerManager.h"
#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "engine/input/CCustomButton.h"
#include "engine/input/CMouse.h"
#include "framework/FrameworkStartup.h"
#include "framework/diary/CDiary.h"
#include "framework/diary/CDiaryData.h"
#include "framework/diary/CDiaryManager.h"
#include "framework/diary/CScrollingText.h"
#include "platform/assets/Assets.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"
#include "platform/render/Renderer.h"
#include "swf/CAssetLoader.h"
#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/LibraryWriter.h"
#include "tools/demo-data/PlaceholderArt.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kLayers[] = {"scene",   "transitions2", "diaries_blocker", "diaries", "bbt",
                                   "gui",     "blocker",      "dialogs",         "mouse",   "transitions",
                                   "console", "fps",          "black_bars"};
constexpr int kWindowWidth = 1920, kWindowHeight = 1080, kDesignHeight = 768;

// Five thousand words of prose in paragraphs, words of varied lengths.
std::string fiveThousandWords() {
    static const char* const kWords[] = {"the",    "house",   "listens", "at",      "night", "and",    "I",
                                         "have",   "counted", "every",   "door",    "twice", "before", "the",
                                         "clocks", "stopped", "in",      "hallway", "where", "rain",   "finds",
                                         "a",      "way",     "through", "old",     "roof"};
    constexpr int kCount = sizeof kWords / sizeof kWords[0];
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        text += kWords[(i * 7 + i / 13) % kCount];
        text += (i % 90 == 89) ? "\n" : " ";
    }
    return text;
}

// A game folder with the journal's font, served by the asset library; the demo page art loaded.
bool prepare() {
    static const bool ok = [] {
        flash::utils::setTraceSink([](const std::string&) {});
        namespace fs = std::filesystem;
        const fs::path folder = fs::temp_directory_path() / ("quillane_diary_bench_" + std::to_string(::getpid()));
        fs::create_directories(folder / "assets" / "fonts");
        std::error_code ec;
        fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", folder / "assets" / "fonts" / "hinttext1.ttf",
                      fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
        std::ofstream(folder / "manifest") << "FONT assets/fonts/hinttext1.ttf\n";
        platform::assets::Assets::init(folder);

        auto& runtime = flash::system::Runtime::instance();
        runtime.reset();
        const auto stage = runtime.stage();
        stage->resize(kWindowWidth, kWindowHeight);
        stage->setDesignHeight(kDesignHeight);
        CG::stageWidth = 1363;
        CG::stageHeight = 768;
        // The game root scaled into the window as the container does.
        CG::root = std::make_shared<CRoot>();
        const double scale = double(kWindowHeight) / kDesignHeight;
        CG::root->set_scaleX(scale);
        CG::root->set_scaleY(scale);
        CG::root->set_x((kWindowWidth - 1363 * scale) / 2);
        stage->addChild(CG::root);
        CG::layers = corecode::create<CLayerManager>();
        for (const char* name : kLayers) CG::layers->addLayer(name);
        corecode::CMainTimer::start(CG::root.get());
        CG::mouse = corecode::create<CMouse>();
        CCustomButton::setSoundPlayer([](auto&&...) {});

        const demodata::AreaData area = demodata::frameworkArea();
        demodata::LibrarySymbols symbols;
        for (const auto& b : area.assets.bitmaps)
            if (b.name.rfind("CBaseDiary", 0) == 0) symbols.bitmaps.push_back(b);
        for (const auto& c : area.assets.clips)
            if (c.name == "CBaseDiary") symbols.clips.push_back(c);
        demodata::LibraryWriter writer("assets.swf");
        writer.add(symbols, "bench");
        std::vector<uint8_t> bytes = writer.build();
        CG::assetLoader = std::make_shared<corecode::CAssetLoader>();
        return !bytes.empty() && CG::assetLoader->loadSwfFromByteArray(std::move(bytes), "assets", nullptr) != nullptr;
    }();
    return ok;
}

// Layout and bands of a new 5,000-word page text, as a page builds it when it first opens.
void BM_JournalPageText5000Words(benchmark::State& state) {
    if (!prepare()) return state.SkipWithError("no font or page art (install fonts-dejavu-core)");
    const std::string text = fiveThousandWords();
    double height = 0, bands = 0;
    for (auto _ : state) {
        auto scrolling = flash::display::create<CScrollingText>(text);
        scrolling->constructTextField(500, 490, 0xECE1CD, 40, "hinttext1.ttf");
        height = scrolling->textHeight();
        bands = scrolling->m_pCapturedTF->numChildren();
        scrolling->destructor();
    }
    state.counters["text_height_px"] = height;
    state.counters["bands"] = bands;
}
BENCHMARK(BM_JournalPageText5000Words)->Unit(benchmark::kMillisecond);

// The same page then scrolled through to its end a band at a time: every band of the text drawn
// once (and dropped again once far behind), the whole page rasterised.
void BM_JournalPageText5000WordsEveryBand(benchmark::State& state) {
    if (!prepare()) return state.SkipWithError("no font or page art (install fonts-dejavu-core)");
    const std::string text = fiveThousandWords();
    int steps = 0;
    for (auto _ : state) {
        auto scrolling = flash::display::create<CScrollingText>(text);
        scrolling->constructTextField(500, 490, 0xECE1CD, 40, "hinttext1.ttf");
        steps = 0;
        while (scrolling->scroll(-CScrollingText::BAND_HEIGHT)) ++steps;
        scrolling->destructor();
    }
    state.counters["scroll_steps"] = steps;
}
BENCHMARK(BM_JournalPageText5000WordsEveryBand)->Unit(benchmark::kMillisecond);

// The whole stage with a painted scene and the open 5,000-word page, its down arrow held: each
// frame runs the per-frame callbacks (the page scrolls 5 pixels, a band is drawn as it comes near)
// and renders the stage.
void BM_JournalScrollFrame(benchmark::State& state) {
    if (!prepare()) return state.SkipWithError("no font or page art (install fonts-dejavu-core)");
    auto scenePicture = std::make_shared<flash::display::BitmapData>(1363, 768, false, 0xFF2B3A4A);
    const std::vector<uint32_t> px =
        demodata::PlaceholderArt::render({"bench_scene", 1363, 768, demodata::Pattern::Plate, 0xFF2B3A4A});
    scenePicture->setPixels(scenePicture->rect(), px.data());
    auto scene = std::make_shared<flash::display::Bitmap>(scenePicture);
    CG::layers->addChildToLayer(scene, "scene");

    auto manager = corecode::create<CDiaryManager>();
    manager->m_aEntries.push_back(corecode::create<CDiaryData>(1, "bench", fiveThousandWords()));
    CG::diaryManager = manager;
    manager->showDiaryEntry(1);
    const auto page = manager->m_pCurrentDiary;
    if (!page || !page->m_btnDownArrow || !page->isOpen()) return state.SkipWithError("the page did not open");

    const auto stage = flash::system::Runtime::instance().stage();
    const platform::render::FrameSize size = platform::render::Renderer::frameSize(*stage);
    flash::display::BitmapData target(size.width, size.height, true, 0);
    auto& renderer = platform::render::Renderer::shared();
    const auto frame = [&] {
        corecode::CMainTimer::mainTimerUpdate();
        renderer.renderStage(*stage, platform::render::RenderTarget::of(target));
    };
    page->m_btnDownArrow->m_bPressed = true;
    // Argument 1: the page hidden, the scene alone, to tell the journal's share of the frame.
    if (state.range(0) == 1) page->m_pTextContainer->set_visible(false);
    frame();
    int frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
        // Back to the top before reaching the end, so every frame scrolls.
        if (frames % 2000 == 0) page->m_pScrollingText->scroll(1e9);
    }
    page->m_btnDownArrow->m_bPressed = false;
    state.counters["frame_w"] = size.width;
    state.counters["frame_h"] = size.height;
    manager->destructor();
    CG::diaryManager = nullptr;
    CG::layers->cleanLayer("scene");
}
BENCHMARK(BM_JournalScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
