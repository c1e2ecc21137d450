// Scanning a large SWF library (mostly image bodies, plus thousands of shapes and sprites) against one
// sequential read of the same file. The scan maps the file and skips image bodies by arithmetic, so it
// should cost no more than 1.5x the plain read, by wall time and by CPU time. What a loaded library
// keeps resident (goal: no more than 10 % of the file) is measured in a fresh process of this program,
// whose heap holds nothing yet, with the time of that first load.
#include "bench/BenchLibrary.h"
#include "swf/CSwf.h"
#include "tools/swfwriter/SwfFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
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

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Best {
    double wallMs = 1e300, cpuMs = 1e300;
};

// The best wall time and the best CPU time of `runs` calls; what a call returns is dropped untimed.
template <class F>
Best bestOf(F f, int runs) {
    Best best;
    for (int i = 0; i < runs; ++i) {
        const double c0 = processCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        auto result = f();
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = processCpuMs();
        benchmark::DoNotOptimize(result);
        best.wallMs = std::min(best.wallMs, std::chrono::duration<double, std::milli>(t1 - t0).count());
        best.cpuMs = std::min(best.cpuMs, c1 - c0);
    }
    return best;
}

constexpr const char* kResidentFlag = "--resident-of=";

// The fresh process: loads the library once and reports what that cost and what stays resident.
int reportFirstLoad(const std::string& path) {
    g_path = path;
    g_size = std::filesystem::file_size(g_path);
    const std::size_t before = residentBytes();
    const double c0 = processCpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    auto kept = scanLibrary();
    const auto t1 = std::chrono::steady_clock::now();
    const double c1 = processCpuMs();
    const double grown = static_cast<double>(residentBytes()) - static_cast<double>(before);
    std::printf("first load in a fresh process: %.2f ms (CPU %.2f ms), %zu definitions\n",
                std::chrono::duration<double, std::milli>(t1 - t0).count(), c1 - c0, kept->m_aDictionary.size());
    std::printf("resident after loading: %+.1f MB, %.1f %% of the file (goal <= 10 %%)\n", grown / 1048576.0,
                100.0 * grown / static_cast<double>(g_size));
    return 0;
}

// Runs this program again on the library, so the load starts from an empty heap.
void measureInFreshProcess(const char* self) {
    std::fflush(stdout);
    const std::string flag = kResidentFlag + g_path;
    char* args[] = {const_cast<char*>(self), const_cast<char*>(flag.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args, environ) != 0) {
        std::printf("resident after loading: not measured (cannot start a fresh process)\n");
        return;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]).rfind(kResidentFlag, 0) == 0)
        return reportFirstLoad(std::string(argv[1]).substr(std::strlen(kResidentFlag)));
    g_path = (std::filesystem::temp_directory_path() / ("swf_bench_" + std::to_string(::getpid()) + ".swf")).string();
    writeLibrary(g_path);
    g_size = std::filesystem::file_size(g_path);
    {
        swfnew::CSwf check;
        check.loadFromFile(g_path);
        std::printf("library: %.1f MB, %zu definitions, %zu exported\n", g_size / 1048576.0, check.m_aDictionary.size(),
                    check.m_aDictionaryNames.size());
    }
    measureInFreshProcess(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const Best read = bestOf(readWholeFile, 7);
    const Best scan = bestOf(scanLibrary, 7);
    std::printf("best of 7: sequential read %.2f ms (CPU %.2f), library scan %.2f ms (CPU %.2f), scan/read %.2f, by "
                "CPU %.2f (goal <= 1.5)\n",
                read.wallMs, read.cpuMs, scan.wallMs, scan.cpuMs, scan.wallMs / read.wallMs, scan.cpuMs / read.cpuMs);
    benchmark::Shutdown();
    std::filesystem::remove(g_path);
    return 0;
}
