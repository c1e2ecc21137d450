#include "platform/flash/net/SolFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace flash::net {
namespace {
namespace fs = std::filesystem;

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

std::string parentFolder(const std::string& path) {
    const auto parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; some file systems refuse to sync a folder, which is harmless.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool processAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }
} // namespace

std::string SolFile::temporaryPath(const std::string& path) {
    // One temporary per writer process, so two game instances never write into the same one.
    return path + ".tmp." + std::to_string(::getpid());
}

SolFile::ReadResult SolFile::read(const std::string& path, std::size_t maxSize) {
    ReadResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            result.status = ReadResult::Status::Missing;
            return result;
        }
        result.status = ReadResult::Status::Failed;
        result.error = errnoText(errno);
        // Still identify it, so it can be kept aside before being replaced.
        if (struct stat st{}; ::lstat(path.c_str(), &st) == 0)
            result.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
        return result;
    }
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        result.status = ReadResult::Status::Failed;
        result.error = statted ? "not a regular file" : errnoText(errno);
        ::close(fd);
        return result;
    }
    result.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    if (static_cast<std::uint64_t>(st.st_size) > maxSize) {
        result.status = ReadResult::Status::TooLarge;
        result.error = std::to_string(st.st_size) + " bytes";
        ::close(fd);
        return result;
    }
    result.content.resize(static_cast<std::size_t>(st.st_size));
    std::size_t filled = 0;
    // The file may grow while it is read; stop one byte past the limit to notice.
    while (true) {
        if (filled == result.content.size()) {
            if (filled > maxSize) break;
            result.content.resize(std::min(maxSize + 1, filled + 4096));
        }
        const ssize_t n = ::read(fd, result.content.data() + filled, result.content.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = ReadResult::Status::Failed;
            result.error = errnoText(errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    result.content.resize(filled);
    if (filled > maxSize) {
        result.status = ReadResult::Status::TooLarge;
        result.error = "over " + std::to_string(maxSize) + " bytes";
        result.content.clear();
        return result;
    }
    result.status = ReadResult::Status::Read;
    return result;
}

bool SolFile::writeAtomically(const std::string& path, std::string_view content, std::string& error) {
    const std::string folder = parentFolder(path);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create the folder " + folder + ": " + ec.message();
        return false;
    }
    const std::string temporary = temporaryPath(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary + ": " + errnoText(errno);
        return false;
    }
    const auto fail = [&](const char* what, const std::string& target, int err) {
        error = what + target + ": " + errnoText(err);
        ::unlink(temporary.c_str());
        return false;
    };
    if (!writeAll(fd, content) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail("cannot write ", temporary, err);
    }
    if (::close(fd) != 0) return fail("cannot write ", temporary, errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot rename over ", path, errno);
    syncFolder(folder);
    return true;
}

bool SolFile::keepAside(const std::string& path, const Identity& identity, std::string& error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (Identity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)} != identity)
        return true; // already replaced by someone else's write
    const std::string aside = path + ".corrupt";
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        error = "cannot rename " + path + " to " + aside + ": " + errnoText(errno);
        return false;
    }
    return true;
}

void SolFile::removeStaleTemporaries(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".tmp.";
    std::error_code ec;
    fs::directory_iterator it(parentFolder(path), ec);
    if (ec) return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return;
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        if (!processAlive(static_cast<pid_t>(std::stol(digits)))) fs::remove(it->path(), ec);
    }
}

} // namespace flash::net
