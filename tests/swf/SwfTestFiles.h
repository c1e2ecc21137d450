#pragma once
// Helpers shared by the SWF tests: readers and libraries on either back end, and trace capture.
#include "swf/CSwf.h"
#include "swf/reader/SWFData.h"
#include "swf/reader/SWFError.h"
#include "tests/support/TraceCapture.h"
#include "tools/swfwriter/SwfFile.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// Fixtures fill the writer's structs with designated initializers; the fields left out keep their
// defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace swftest {

enum class Backend { Memory, File };

inline const char* backendName(Backend b) { return b == Backend::Memory ? "Memory" : "File"; }

inline std::string tempPath(const std::string& stem) {
    static std::atomic<int> counter{0};
    const char* root = std::getenv("QUILLANE_TEST_TMP");
    std::filesystem::path dir = root ? root : std::filesystem::temp_directory_path().string();
    dir /= "swf";
    std::filesystem::create_directories(dir);
    return (dir / (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".swf")).string();
}

inline std::string writeTemp(const std::vector<uint8_t>& bytes) {
    const std::string path = tempPath("fixture");
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A reader on the bytes through the chosen back end (the file is removed once mapped).
inline swfnew::datastream::SWFData readerOn(Backend backend, const std::vector<uint8_t>& bytes) {
    swfnew::datastream::SWFData data;
    if (backend == Backend::Memory) {
        data.setByteArray(bytes);
    } else {
        const std::string path = writeTemp(bytes);
        data.setFilePointer(swfnew::datastream::CMappedFile::open(path));
        std::filesystem::remove(path);
    }
    return data;
}

// Loads the bytes into the library; returns the SWFError text, or "" when the load succeeded.
inline std::string load(swfnew::CSwf& swf, Backend backend, const std::vector<uint8_t>& bytes,
                        swfnew::CSwf::LoadedCallback cb = {}) {
    try {
        if (backend == Backend::Memory) {
            swf.loadFromByteArray(bytes, std::move(cb));
        } else {
            const std::string path = writeTemp(bytes);
            const bool ok = swf.loadFromFile(path, std::move(cb));
            std::filesystem::remove(path);
            if (!ok) return "cannot open";
        }
    } catch (const swfnew::SWFError& e) {
        return e.text();
    }
    return "";
}

// A file holding the given root tags (end() is added).
inline std::vector<uint8_t> fileWith(swfwriter::TagStream tags) {
    swfwriter::SwfFile file;
    tags.end();
    file.tags = std::move(tags);
    return file.bytes();
}

using quillane::test::TraceCapture;

inline bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

} // namespace swftest
