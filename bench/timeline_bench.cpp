// Timeline work per frame, drawing excluded: a 30-frame sprite with 20 nested animated children
// (goal <= 0.2 ms a frame), and building a scene clip of 200 children (goal <= 5 ms plus image decodes).
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "swf/CSwf.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/timeline/MovieClip2.h"
#include "tools/swfwriter/SwfFile.h"

#include <benchmark/benchmark.h>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using swfwriter::PlaceObject;
using swfwriter::TagStream;

// Converts pixels to twips (20 per pixel, as SWF uses) and leaves the two optional parts empty, so
// it only translates; for example, at(3, 4) moves by 60 and 80 twips.
swfwriter::Matrix at(int x, int y) { return swfwriter::Matrix{std::nullopt, std::nullopt, x * 20, y * 20}; }

// Shape 1: a square; sprite 2: the square moving over 10 frames; sprite 3: 20 movers over 30 frames,
// every one modified each frame; sprite 4: a scene of 200 placed children (movers and squares).
std::vector<uint8_t> library() {
    TagStream root;
    swfwriter::Shape square;
    square.id = 1;
    square.styles.fills = {swfwriter::FillStyle::solid(0xFF336699)};
    swfwriter::StyleChange start;
    start.moveTo = std::pair{0, 0};
    start.fill1 = 1;
    // The four edges add up to zero, closing a 400-twip, 20-pixel square back at its start point.
    square.records = {start, swfwriter::StraightEdge{400, 0}, swfwriter::StraightEdge{0, 400},
                      swfwriter::StraightEdge{-400, 0}, swfwriter::StraightEdge{0, -400}};
    root.defineShape(square);

    TagStream mover;
    mover.placeObject2({.depth = 1, .characterId = 1, .matrix = at(0, 0)}).showFrame();
    // After the first placement, each frame only moves depth 1, so frame 9 sits at at(9, 9), which
    // is 180 twips on each axis.
    for (int f = 1; f < 10; ++f) mover.placeObject2({.depth = 1, .move = true, .matrix = at(f, f)}).showFrame();
    mover.end();
    root.defineSprite(2, 10, mover);

    TagStream anim;
    for (int d = 1; d <= 20; ++d)
        anim.placeObject2({.depth = d, .characterId = 2, .matrix = at(d * 10, 0), .name = "m" + std::to_string(d)});
    anim.showFrame();
    for (int f = 1; f < 30; ++f) {
        // Every depth gets a move in each of frames 1 to 29, so each advance applies 20
        // modifications.
        for (int d = 1; d <= 20; ++d) anim.placeObject2({.depth = d, .move = true, .matrix = at(d * 10, f)});
        anim.showFrame();
    }
    anim.end();
    root.defineSprite(3, 30, anim);

    TagStream scene;
    for (int d = 1; d <= 200; ++d)
        scene.placeObject2(
            {.depth = d, .characterId = d % 2 ? 2 : 1, .matrix = at(d, d), .name = "c" + std::to_string(d)});
    scene.showFrame().end();
    root.defineSprite(4, 1, scene);
    root.exportAssets({{3, "Anim_mc"}, {4, "Scene_mc"}}).end();

    swfwriter::SwfFile file;
    file.tags = std::move(root);
    return file.bytes();
}

// Static and built on first call, so every benchmark shares one parsed library, and the parse
// stays outside their timing.
swfnew::CSwf& loadedLibrary() {
    static swfnew::CSwf swf;
    static bool loaded = false;
    if (!loaded) {
        swf.loadFromByteArray(library());
        loaded = true;
    }
    return swf;
}

void BM_AnimatedSpriteFrame(benchmark::State& state) {
    // The reset first leaves this clip as the stage's only child; the second reset clears it again
    // for the next benchmark.
    flash::system::Runtime::instance().reset();
    auto clip = loadedLibrary().getMovieClip("Anim_mc", false);
    flash::system::Runtime::instance().stage()->addChild(clip);
    for (auto _ : state) flash::system::Runtime::instance().broadcastEnterFrame();
    state.counters["children"] = clip->numChildren();
    flash::system::Runtime::instance().reset();
}
BENCHMARK(BM_AnimatedSpriteFrame)->Unit(benchmark::kMillisecond);

void BM_BuildSceneOf200Children(benchmark::State& state) {
    flash::system::Runtime::instance().reset();
    for (auto _ : state) {
        auto clip = loadedLibrary().getMovieClip("Scene_mc", false);
        benchmark::DoNotOptimize(clip);
        // Called inside the timed loop, so each iteration's time includes this teardown as well as
        // the build.
        clip->destructor();
    }
    flash::system::Runtime::instance().reset();
}
BENCHMARK(BM_BuildSceneOf200Children)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
