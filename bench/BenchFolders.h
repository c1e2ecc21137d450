#pragma once
// Scratch folders of the benchmarks that write files (saves, library copies).
#include "platform/flash/net/SolWriter.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace bench {

// A folder of this run's own: under $QUILLANE_TEST_TMP when it is set, else beside the benchmark
// program (its build folder). Both are on the machine's disk, not a RAM file system, so a sync costs
// what it costs in play; never the working directory, which may be the source tree.
inline std::filesystem::path scratchFolder(const std::string& name) {
    namespace fs = std::filesystem;
    const char* root = std::getenv("QUILLANE_TEST_TMP");
    std::error_code ec;
    fs::path base = root && *root ? fs::path(root) : fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (base.empty()) base = fs::temp_directory_path();
    return base / (name + "_" + std::to_string(::getpid()));
}

// Removes the folder once the background writer has finished everything handed to it (a save or a
// library copy still being written there would otherwise fail, or leave the folder half removed).
inline void removeScratchFolder(const std::filesystem::path& folder) {
    flash::net::SolWriter::instance().waitUntilIdle();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace bench
