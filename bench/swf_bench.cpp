// Scanning a large SWF library (mostly image bodies, plus thousands of shapes and sprites) against one
// sequential read of the same file. The scan maps the file and skips image bodies by arithmetic, so it
// should cost no more than 1.5x the plain read.
#include "bench/BenchLibrary.h"
#include "swf/CSwf.h"
#include "tools/swfwriter/SwfFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

std::string g_path;
std::size_t g_size = 0;

constexpr std::size_t kTargetBytes = 256u << 20;
constexpr int kShapes = 3000;
constexpr int kSprites = 2000;

// Images first (ids 1..n), then shapes filling them, then sprites placing shapes and each other.
void writeLibrary(const std::string& path) {
    swfwriter::SwfFile file;
    auto& tags = file.tags;
    const int images = bench::addImageBodies(tags, kTargetBytes);
    const int firstShape = images + 1;
    for (int i = 0; i < kShapes; ++i)
        tags.defineShape(bench::bitmapRectangle(firstShape + i, 1 + i % images, 1 + (firstShape + i) % 4));
    const int firstSprite = firstShape + kShapes;
    std::vector<std::pair<int, std::string>> exports;
    for (int i = 0; i < kSprites; ++i) {
        swfwriter::TagStream frames;
        for (int f = 0; f < 6; ++f) {
            for (int d = 1; d <= 4; ++d) {
                swfwriter::PlaceObject p;
                p.depth = d;
                if (f == 0)
                    p.characterId = firstShape + (i * 7 + d) % kShapes;
                else
                    p.move = true;
                p.matrix = swfwriter::Matrix{std::nullopt, std::nullopt, 20 * f, 20 * d};
                if (f == 0 && d == 1) p.name = "part" + std::to_string(d);
                frames.placeObject2(p);
            }
            if (f == 0 && i >= 50) {
                swfwriter::PlaceObject child;
                child.depth = 10;
                child.characterId = firstSprite + i % 50; // one level of nesting, into the first 50 sprites
                frames.placeObject3(child);
            }
            if (f == 3) frames.frameLabel("open");
            frames.showFrame();
        }
        frames.end();
        tags.defineSprite(firstSprite + i, 6, frames);
        exports.emplace_back(firstSprite + i, "symbol_" + std::to_string(i));
    }
    tags.exportAssets(exports).showFrame().end();
    if (!file.writeFile(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// One sequential read of the whole file, 1 MB at a time.
std::size_t readWholeFile() {
    const int fd = ::open(g_path.c_str(), O_RDONLY);
    static std::vector<char> buf(1u << 20);
    std::size_t total = 0;
    for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;) total += static_cast<std::size_t>(n) + buf[0];
    ::close(fd);
    return total;
}

// The load only: the library is kept, as the game keeps it, and dropped outside the timing.
std::unique_ptr<swfnew::CSwf> scanLibrary() {
    auto swf = std::make_unique<swfnew::CSwf>();
    swf->loadFromFile(g_path);
    return swf;
}

void BM_SequentialRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(readWholeFile());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(g_size));
}
BENCHMARK(BM_SequentialRead)->Unit(benchmark::kMillisecond);

void BM_ScanLibrary(benchmark::State& state) {
    for (auto _ : state) {
        auto swf = scanLibrary();
        state.PauseTiming();
        swf.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(g_size));
}
BENCHMARK(BM_ScanLibrary)->Unit(benchmark::kMillisecond);

// Resident memory of this process, in bytes.
std::size_t residentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    unsigned long size = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%lu %lu", &size, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

template <class F>
double bestOfMs(F f, int runs) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        auto result = f();
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(result);
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    g_path = (std::filesystem::temp_directory_path() / ("swf_bench_" + std::to_string(::getpid()) + ".swf")).string();
    writeLibrary(g_path);
    g_size = std::filesystem::file_size(g_path);
    {
        swfnew::CSwf check;
        check.loadFromFile(g_path);
        std::printf("library: %.1f MB, %zu definitions, %zu exported\n", g_size / 1048576.0, check.m_aDictionary.size(),
                    check.m_aDictionaryNames.size());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double read = bestOfMs(readWholeFile, 7);
    const double scan = bestOfMs(scanLibrary, 7);
    std::printf("best of 7: sequential read %.2f ms, library scan %.2f ms, scan/read %.2f (goal <= 1.5)\n", read, scan,
                scan / read);
    {
        // What a loaded library keeps resident (its definitions and whatever of the file stays mapped).
        const std::size_t before = residentBytes();
        auto kept = scanLibrary();
        const double grown = static_cast<double>(residentBytes()) - static_cast<double>(before);
        std::printf("resident after loading: %+.1f MB, %.1f %% of the file (goal <= 10 %%)\n", grown / 1048576.0,
                    100.0 * grown / static_cast<double>(g_size));
    }
    benchmark::Shutdown();
    std::filesystem::remove(g_path);
    return 0;
}
