// From exec to the first frame: the game's whole start-up (every layer, the data tables, both art
// libraries, the first scene, one frame drawn) in a fresh process each time, as a player starts the
// game. On the demo data, and on the same data with an art library of 256 MB; the first start (an
// empty storage folder, so the libraries are copied there) and a later one (the copies are current).
// The time is wall time from before the fork to the child's word that its first frame is drawn; the
// child also reports the CPU time it used until then. What the child does after that (the copies
// finishing, its exit) is not timed.
#include "app/layers/GameLayers.h"
#include "bench/BenchFolders.h"
#include "engine/app/ApplicationMain.h"
#include "platform/app/Application.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/DemoDataGenerator.h"
#include "tools/swfwriter/TagStream.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

constexpr const char* kChildFlag = "--first-frame-child";
constexpr std::size_t kLargeLibraryBytes = 256u << 20;

// What the child writes into the pipe at its first frame.
struct Report {
    double cpuMs = 0;
    int ok = 0;
};

fs::path g_root;

double cpuMsOfThisProcess() {
    rusage ru{};
    ::getrusage(RUSAGE_SELF, &ru);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(ru.ru_utime) + ms(ru.ru_stime);
}

// The child: the game program's start-up on the headless backend, up to the first drawn frame.
int runChild(const std::string& data, const std::string& storage, int fd) {
    flash::system::ApplicationStorage::setDirectory(storage + "/");
    quillane::installGameLayers();
    platform::backend::HeadlessBackend backend;
    platform::app::Application app(backend, ApplicationMain::appConfig());
    Report report;
    if (app.start([&](platform::app::Application&) { ApplicationMain::startWithDataIn(data); }) &&
        !app.exitRequested()) {
        app.runFrames(1);
        report.ok = app.renderFrame() != nullptr && !app.exitRequested();
    }
    report.cpuMs = cpuMsOfThisProcess();
    if (::write(fd, &report, sizeof report) != sizeof report) return 5;
    // The copies land before the next run looks at the storage folder.
    flash::net::SolWriter::instance().waitUntilIdle();
    std::_Exit(report.ok ? 0 : 4); // the teardown is not what is measured
}

// Starts the game in a new process on `data` with `storage`; wall and CPU milliseconds to its first frame.
bool launch(const fs::path& data, const fs::path& storage, double& wallMs, double& cpuMs) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return false;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(pipeFds[0]);
        // The game's trace lines go to its standard output; nobody reads them here.
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDOUT_FILENO);
        const std::string fd = std::to_string(pipeFds[1]);
        ::execl("/proc/self/exe", "startup_bench", kChildFlag, data.c_str(), storage.c_str(), fd.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    Report report;
    const bool got = ::read(pipeFds[0], &report, sizeof report) == sizeof report;
    const auto t1 = std::chrono::steady_clock::now();
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    wallMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    cpuMs = report.cpuMs;
    return got && report.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The demo library with image bodies of `bytes` in all put in front of its own tags (ids far above the
// demo's), as the real art library is mostly image bodies.
bool enlargeLibrary(const fs::path& path, std::size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    if (file.size() < 13 || file[0] != 'F') return false;
    const std::size_t rectBits = 5 + 4 * (file[8] >> 3);
    const std::size_t headerEnd = 8 + (rectBits + 7) / 8 + 4; // the frame rect, rate and count
    swfwriter::TagStream images;
    std::vector<uint8_t> body(256u << 10);
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    body[0] = 0xFF;
    body[1] = 0xD8;
    for (std::size_t n = 0; n < bytes / body.size(); ++n) images.defineBitsJPEG(21, 40000 + static_cast<int>(n), body);
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(headerEnd), images.bytes().begin(), images.bytes().end());
    const auto length = static_cast<uint32_t>(file.size());
    for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<uint8_t>(length >> (8 * i));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

fs::path dataFolder(bool large) { return g_root / (large ? "large" : "demo"); }

bool writeDataFolders() {
    demodata::DemoDataGenerator::Options options;
    options.output = dataFolder(false);
    options.videos = false; // the first frame shows none
    demodata::DemoDataGenerator generator(options, demodata::allAreas());
    if (!generator.run()) {
        for (const std::string& m : generator.messages()) std::fprintf(stderr, "demo-data: %s\n", m.c_str());
        return false;
    }
    std::error_code ec;
    fs::copy(dataFolder(false), dataFolder(true), fs::copy_options::recursive, ec);
    return !ec && enlargeLibrary(dataFolder(true) / "assets" / "assets.swf", kLargeLibraryBytes);
}

// Argument 0: the demo data (0) or the 256 MB library (1); argument 1: the first start (0) or a later one (1).
void BM_ExecToFirstFrame(benchmark::State& state) {
    const bool large = state.range(0) != 0;
    const bool later = state.range(1) != 0;
    const fs::path storage = g_root / "storage";
    double wall = 0, cpu = 0, cpuTotal = 0;
    if (later && !launch(dataFolder(large), storage, wall, cpu)) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        if (!later) {
            std::error_code ec;
            fs::remove_all(storage, ec);
        }
        if (!launch(dataFolder(large), storage, wall, cpu)) {
            state.SkipWithError("the game did not start");
            break;
        }
        state.SetIterationTime(wall / 1e3);
        cpuTotal += cpu;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuTotal, benchmark::Counter::kAvgIterations);
    std::error_code ec;
    fs::remove_all(storage, ec);
}
BENCHMARK(BM_ExecToFirstFrame)
    ->ArgNames({"large", "later"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], kChildFlag) == 0) return runChild(argv[2], argv[3], std::atoi(argv[4]));
    g_root = bench::scratchFolder("startup_bench");
    if (!writeDataFolders()) {
        std::fprintf(stderr, "cannot write the data folders under %s\n", g_root.c_str());
        bench::removeScratchFolder(g_root);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::removeScratchFolder(g_root);
    return 0;
}
