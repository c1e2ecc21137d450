#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A scratch folder per test subject below the build's test folder.
inline std::filesystem::path testFolder(const std::string& name) {
    const char* tmp = std::getenv("QUILLANE_TEST_TMP");
    // One folder per test process: CTest runs the cases of one fixture side by side.
    const std::filesystem::path dir =
        std::filesystem::path(tmp ? tmp : "/tmp") / "engine" / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
