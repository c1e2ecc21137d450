// Cost of one save of the current-game store with a typical progress text: what the main thread pays
// (goal: at most 0.05 ms whatever the disk), the whole write with its sync to disk, and the
// serialization alone; on a quiet disk and with another program loading the disk. And the load of a
// huge save (436k progress keys, about 8 MB): reading the record and the progress store taking it
// (goal: at most a second).
#include "bench/BenchFolders.h"
#include "engine/CSaveGame.h"
#include "framework/CProgress.h"
#include "platform/flash/net/SharedObjectSerializer.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/utils/Trace.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// About 2 KB of entries in the progress store's "key:kind:value" form.
std::string typicalProgressText() {
    std::string text = "currScene:sz:CLobby_scene";
    for (int i = 0; text.size() < 2048; ++i) {
        text += ":FS_object" + std::to_string(i) + ":n:" + std::to_string(i % 7);
        text += ":visited_place" + std::to_string(i) + ":b:" + std::to_string(i % 2);
    }
    return text;
}

const std::string kInventory = "key_cellar:oil_can:matches:rope:crowbar:photo_torn";

// Another program writing and syncing a large file meanwhile, as a download or a copy would.
class DiskLoad {
public:
    DiskLoad(const std::filesystem::path& folder, bool on) {
        if (!on) return;
        m_thread = std::thread([this, path = folder / "disk_load.bin"] {
            const std::string chunk(4u << 20, 'x');
            while (!m_stop) {
                const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd < 0) return;
                for (int i = 0; i < 8 && !m_stop; ++i)
                    if (::write(fd, chunk.data(), chunk.size()) < 0) break;
                ::fsync(fd);
                ::close(fd);
            }
        });
    }
    ~DiskLoad() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The current-game store with the typical inventory and progress texts, in a fresh storage folder.
struct BenchStore {
    BenchStore() : folder(bench::scratchFolder("save_bench_storage")), progress(typicalProgressText()) {
        std::filesystem::create_directories(folder);
        flash::system::ApplicationStorage::setDirectory(folder.string());
        flash::utils::setTraceSink([](const std::string&) {});
        store = corecode::create<CSaveGame>("quillane_save");
        store->registerSaveObject("inventory", [] { return CSaveGame::Text(kInventory); }, {});
        store->registerSaveObject("progress", [this] { return CSaveGame::Text(progress); }, {});
    }
    ~BenchStore() {
        flash::net::SolWriter::instance().waitUntilIdle();
        store.reset();
        flash::utils::setTraceSink({});
        flash::system::ApplicationStorage::setDirectory("");
        bench::removeScratchFolder(folder);
    }
    std::filesystem::path folder;
    std::string progress;
    std::shared_ptr<CSaveGame> store;
};

// What a frame with a change pays on the main thread: the store's per-frame callback collects the
// texts, serializes them and hands the record to the writer. The writer is busy meanwhile.
void BM_SaveMainThread(benchmark::State& state) {
    BenchStore bench;
    const DiskLoad load(bench.folder, state.range(0) != 0);
    for (auto _ : state) {
        bench.store->saveChanges();
        bench.store->update();
    }
    state.counters["progress_bytes"] = static_cast<double>(bench.progress.size());
}
BENCHMARK(BM_SaveMainThread)->Arg(0)->Arg(1)->ArgName("disk_load")->Unit(benchmark::kMicrosecond);

// The whole save until the file is on disk and synced (on the writer thread).
void BM_SaveFullWrite(benchmark::State& state) {
    BenchStore bench;
    const DiskLoad load(bench.folder, state.range(0) != 0);
    for (auto _ : state) {
        bench.store->saveToFile();
        bench.store->m_pSO->waitForWrites();
    }
    if (!bench.store->m_pSO->lastError().empty()) state.SkipWithError(bench.store->m_pSO->lastError().c_str());
}
BENCHMARK(BM_SaveFullWrite)->Arg(0)->Arg(1)->ArgName("disk_load")->Unit(benchmark::kMicrosecond);

void BM_SerializeTypicalProgress(benchmark::State& state) {
    flash::net::SharedObjectData data;
    data.set("inventory", kInventory);
    data.set("progress", typicalProgressText());
    for (auto _ : state) benchmark::DoNotOptimize(flash::net::SharedObjectSerializer::serialize(data));
}
BENCHMARK(BM_SerializeTypicalProgress)->Unit(benchmark::kMicrosecond);

// A saved record whose progress text holds `keys` short entries of the three kinds (436k of them
// make a file of about 8 MB, just under the size a save may have).
std::string hugeSave(int keys) {
    std::string text;
    for (int i = 0; i < keys; ++i) {
        if (i) text += ':';
        const std::string n = std::to_string(i);
        switch (i % 3) {
            case 0: text += "k" + n + ":n:" + std::to_string(i % 10); break;
            case 1: text += "k" + n + ":b:" + std::to_string(i % 2); break;
            default: text += "k" + n + ":sz:t"; break;
        }
    }
    flash::net::SharedObjectData data;
    data.set("progress", text);
    return flash::net::SharedObjectSerializer::serialize(data);
}

void BM_LoadHugeSave(benchmark::State& state) {
    const std::string file = hugeSave(static_cast<int>(state.range(0)));
    flash::utils::setTraceSink([](const std::string&) {});
    for (auto _ : state) {
        const auto record = flash::net::SharedObjectSerializer::unserialize(file);
        if (!record || !record->get("progress") || !*record->get("progress")) {
            state.SkipWithError("the save does not read");
            break;
        }
        const auto progress = corecode::create<CProgress>();
        progress->loadFromSaveString(*record->get("progress"));
        // The values come back intact: the store writes the very text it read.
        state.PauseTiming();
        if (progress->getProgressSaveString() != *record->get("progress")) state.SkipWithError("values changed");
        state.ResumeTiming();
    }
    flash::utils::setTraceSink(nullptr);
    state.counters["file_mb"] = static_cast<double>(file.size()) / (1 << 20);
}
BENCHMARK(BM_LoadHugeSave)->Arg(109000)->Arg(436000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
