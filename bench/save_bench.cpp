// Cost of one save of the current-game store with a typical progress text, including the sync
// to disk, and of the serialization alone.
#include "engine/CSaveGame.h"
#include "platform/flash/net/SharedObjectSerializer.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/utils/Trace.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

// A folder on the machine's disk (not a RAM file system, so the sync costs what it costs in play).
std::filesystem::path scratchFolder() {
    const char* root = std::getenv("QUILLANE_TEST_TMP");
    const std::filesystem::path base = root && *root ? std::filesystem::path(root) : std::filesystem::current_path();
    return base / "save_bench_storage";
}

void BM_SaveTypicalProgress(benchmark::State& state) {
    const auto folder = scratchFolder();
    flash::system::ApplicationStorage::setDirectory(folder.string());
    flash::utils::setTraceSink([](const std::string&) {});
    const std::string progress = typicalProgressText();
    {
        auto store = corecode::create<CSaveGame>("quillane_save");
        store->registerSaveObject("inventory", [] { return CSaveGame::Text(kInventory); }, {});
        store->registerSaveObject("progress", [&] { return CSaveGame::Text(progress); }, {});
        for (auto _ : state) store->saveToFile();
        state.counters["progress_bytes"] = static_cast<double>(progress.size());
        if (store->m_pSO->lastError().size()) state.SkipWithError(store->m_pSO->lastError().c_str());
    }
    flash::utils::setTraceSink({});
    flash::system::ApplicationStorage::setDirectory("");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveTypicalProgress)->Unit(benchmark::kMicrosecond);

void BM_SerializeTypicalProgress(benchmark::State& state) {
    flash::net::SharedObjectData data;
    data.set("inventory", kInventory);
    data.set("progress", typicalProgressText());
    for (auto _ : state) benchmark::DoNotOptimize(flash::net::SharedObjectSerializer::serialize(data));
}
BENCHMARK(BM_SerializeTypicalProgress)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
