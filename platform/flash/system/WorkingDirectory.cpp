/*
 * Reports the folder of the running executable and reads or changes the working directory through
 * std::filesystem's error-code overloads, so no call throws; a failure comes back as nothing, an
 * empty string or false.
 */
#include "platform/flash/system/WorkingDirectory.h"

#include <filesystem>
#include <system_error>

namespace flash::system {
namespace fs = std::filesystem;

std::optional<std::string> WorkingDirectory::executableFolder(std::string& why) {
    std::error_code ec;
    // On Linux /proc/self/exe links to the running program's file, so its parent is the
    // executable's folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        why = "cannot find the program's file: " + ec.message();
        return std::nullopt;
    }
    return exe.parent_path().string();
}

std::string WorkingDirectory::current() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string() : here.string();
}

bool WorkingDirectory::change(const std::string& folder, std::string& why) {
    std::error_code ec;
    fs::current_path(folder, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    return true;
}

} // namespace flash::system
