/*
 * Resolves the per-user storage folder: a folder set at run time, kept under one mutex so any
 * thread may set or read it, wins over a default built from XDG_DATA_HOME or the home directory.
 */
#include "platform/flash/system/ApplicationStorage.h"

#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace flash::system {
namespace {
std::mutex g_mutex;
std::string g_directory;

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string homeDirectory() {
    // HOME is preferred; an unset or empty HOME falls back to the password database, and to "."
    // when that gives no directory either.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return ".";
}
} // namespace

void ApplicationStorage::setDirectory(const std::string& path) {
    std::lock_guard lock(g_mutex);
    g_directory = path.empty() ? std::string() : withSlash(path);
}

std::string ApplicationStorage::directory() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_directory.empty()) return g_directory;
    }
    return defaultDirectory();
}

std::string ApplicationStorage::defaultDirectory() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string dataHome = (xdg && xdg[0] == '/') ? std::string(xdg) : homeDirectory() + "/.local/share";
    return withSlash(dataHome) + "Vantrell/Quillane/";
}

} // namespace flash::system
