#pragma once
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/utils/Trace.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace quillane::test {

// A fresh storage folder for one test (under QUILLANE_TEST_TMP, else the system's temp folder),
// with the trace lines written meanwhile. Everything is removed and restored afterwards, once the
// save writer has finished what it was handed.
class ScratchStorage {
public:
    ScratchStorage() {
        static std::atomic<int> serial{0};
        const char* root = std::getenv("QUILLANE_TEST_TMP");
        const std::filesystem::path base = root && *root ? root : std::filesystem::temp_directory_path().string();
        std::filesystem::create_directories(base);
        m_folder = base / ("storage-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::remove_all(m_folder);
        // The storage folder itself is not created: writers must create it.
        flash::system::ApplicationStorage::setDirectory((m_folder / "store").string());
        flash::utils::setTraceSink([this](const std::string& line) { m_traces.push_back(line); });
    }
    ~ScratchStorage() {
        // A write still on its way would create the folder again after it is removed.
        flash::net::SolWriter::instance().waitUntilIdle();
        flash::utils::setTraceSink({});
        flash::system::ApplicationStorage::setDirectory("");
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    ScratchStorage(const ScratchStorage&) = delete;
    ScratchStorage& operator=(const ScratchStorage&) = delete;

    std::filesystem::path folder() const { return m_folder / "store"; }
    std::filesystem::path file(const std::string& name) const { return folder() / (name + ".sol"); }

    void write(const std::filesystem::path& path, const std::string& bytes) const {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The file as it is once the save writer has finished what it was handed.
    static std::string read(const std::filesystem::path& path) {
        flash::net::SolWriter::instance().waitUntilIdle();
        return readNow(path);
    }
    // The file as it is now, whatever the writer is doing.
    static std::string readNow(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Trace lines without their "file:line: " prefix.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& line : m_traces) {
            const auto at = line.find(": ");
            out.push_back(at == std::string::npos ? line : line.substr(at + 2));
        }
        return out;
    }
    bool traced(const std::string& message) const {
        for (const auto& m : messages())
            if (m == message) return true;
        return false;
    }
    void clearTraces() { m_traces.clear(); }

private:
    std::filesystem::path m_folder;
    std::vector<std::string> m_traces;
};

} // namespace quillane::test
