// Start-up with a large art library: the first start hands the copy of the packaged library into the
// storage folder to the background writer and loads the packaged file meanwhile; every later start
// must find the copy current and only load it. Both are set beside one plain sequential read of the
// file, the least any start can cost. The copy itself (what the writer spends) has rows of its own.
#include "bench/BenchFolders.h"
#include "bench/BenchLibrary.h"
#include "platform/assets/Assets.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CSwf.h"
#include "tools/swfwriter/SwfFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

constexpr std::size_t kTargetBytes = 256u << 20;
const std::string kFile = "assets.swf";

fs::path g_root;
std::size_t g_size = 0;

fs::path packaged() { return g_root / "game" / "assets" / kFile; }
fs::path storage() { return g_root / "storage"; }

// Mostly image bodies (as the real libraries are), plus exported sprites placing shapes.
void writeLibrary(const fs::path& path) {
    swfwriter::SwfFile file;
    auto& tags = file.tags;
    const int images = bench::addImageBodies(tags, kTargetBytes);
    std::vector<std::pair<int, std::string>> exports;
    for (int i = 0; i < 500; ++i) {
        const int shapeId = images + 1 + 2 * i;
        tags.defineShape(bench::bitmapRectangle(shapeId, 1 + i % images));
        swfwriter::TagStream frames;
        swfwriter::PlaceObject p;
        p.depth = 1;
        p.characterId = shapeId;
        frames.placeObject2(p).showFrame().end();
        tags.defineSprite(shapeId + 1, 1, frames);
        exports.emplace_back(shapeId + 1, "symbol_" + std::to_string(i));
    }
    tags.exportAssets(exports).showFrame().end();
    fs::create_directories(path.parent_path());
    if (!file.writeFile(path.string())) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// The game folder with its manifest, and a storage folder, as the game sees them.
void setUpFolders() {
    writeLibrary(packaged());
    std::ofstream(g_root / "game" / "manifest") << "BINARY assets/" << kFile << "\n";
    platform::assets::Assets::init(g_root / "game");
    flash::system::ApplicationStorage::setDirectory(storage().string() + "/");
    flash::utils::setTraceSink([](const std::string&) {});
    g_size = fs::file_size(packaged());
}

// One sequential read of the whole packaged file, 1 MB at a time.
std::size_t plainRead() {
    const int fd = ::open(packaged().c_str(), O_RDONLY);
    static std::vector<char> buf(1u << 20);
    std::size_t total = 0;
    for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;) total += static_cast<std::size_t>(n) + buf[0];
    ::close(fd);
    return total;
}

// What start-up does for one library: start the copy when needed, and load.
bool startUp() {
    swfnew::CSwf swf;
    return swf.loadFromAppDataFolder(kFile, nullptr);
}

// The copy only, without the load, until it is on disk.
bool copyOnly() {
    swfnew::CSwf swf;
    const bool started = swf.saveAssetToAppResourceFolder(kFile).has_value();
    flash::net::SolWriter::instance().waitUntilIdle();
    return started && fs::is_regular_file(storage() / kFile);
}

// A copy still being written is finished first: the folder goes whole.
void forgetTheCopy() {
    flash::net::SolWriter::instance().waitUntilIdle();
    std::error_code ec;
    fs::remove_all(storage(), ec);
}

void BM_PlainRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(plainRead());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(g_size));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        forgetTheCopy();
        state.ResumeTiming();
        if (!startUp()) state.SkipWithError("start-up failed");
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SecondStart(benchmark::State& state) {
    forgetTheCopy();
    startUp();
    flash::net::SolWriter::instance().waitUntilIdle();
    for (auto _ : state)
        if (!startUp()) state.SkipWithError("start-up failed");
}
BENCHMARK(BM_SecondStart)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstCopyOnly(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        forgetTheCopy();
        state.ResumeTiming();
        if (!copyOnly()) state.SkipWithError("copy failed");
    }
}
BENCHMARK(BM_FirstCopyOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SecondCopyOnly(benchmark::State& state) {
    forgetTheCopy();
    copyOnly();
    for (auto _ : state)
        if (!copyOnly()) state.SkipWithError("copy failed");
}
BENCHMARK(BM_SecondCopyOnly)->Unit(benchmark::kMicrosecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    g_root = bench::scratchFolder("startup_copy_bench");
    setUpFolders();
    std::printf("library: %.1f MB at %s\n", g_size / 1048576.0, packaged().c_str());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    flash::utils::setTraceSink({});
    flash::system::ApplicationStorage::setDirectory("");
    bench::removeScratchFolder(g_root);
    return 0;
}
