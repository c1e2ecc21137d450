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

SolFile::Identity identityOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// For messages: what sits at a path instead of a regular file.
std::string kindOf(const struct stat& st, int statError) {
    if (statError != 0) return errnoText(statError); // a dangling link, a loop, no rights
    if (S_ISDIR(st.st_mode)) return "a directory";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "not a plain file";
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// Where a file kept aside goes: "<path>.corrupt", or the first free "<path>.corrupt.<n>" when that
// name is taken by something a rename must not or cannot replace.
std::string asideName(const std::string& path, bool regular) {
    const std::string aside = path + ".corrupt";
    struct stat st {};
    if (::lstat(aside.c_str(), &st) != 0 && errno == ENOENT) return aside;
    // An older unreadable save is replaced by a newer one, as before; anything else is never replaced.
    if (regular && S_ISREG(st.st_mode)) return aside;
    for (int n = 1;; ++n)
        if (const std::string candidate = aside + "." + std::to_string(n); !exists(candidate) || n == 1000)
            return candidate;
}
} // namespace

std::string SolFile::temporaryPath(const std::string& path) {
    // One temporary per writer process, so two game instances never write into the same one.
    return path + ".tmp." + std::to_string(::getpid());
}

SolFile::ReadResult SolFile::read(const std::string& path, std::size_t maxSize) {
    ReadResult result;
    // The entry itself (a symbolic link, not its target): that is what is kept aside later.
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        if (errno == ENOENT) return result;
        result.status = ReadResult::Status::Failed;
        result.error = errnoText(errno);
        return result;
    }
    result.identity = identityOf(entry);
    // A FIFO would block the open and a device may never end: only regular files are opened.
    struct stat target {};
    const int statError = ::stat(path.c_str(), &target) == 0 ? 0 : errno;
    if (statError != 0 || !S_ISREG(target.st_mode)) {
        result.status = ReadResult::Status::Failed;
        result.error = "not a regular file (" + kindOf(target, statError) + ")";
        return result;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.status = ReadResult::Status::Failed;
        result.error = errnoText(errno);
        return result;
    }
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) { // swapped since the check above
        result.status = ReadResult::Status::Failed;
        result.error = statted ? "not a regular file (" + kindOf(st, 0) + ")" : errnoText(errno);
        ::close(fd);
        return result;
    }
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
    // Never through a link planted there, never blocked by a FIFO.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary + ": " + errnoText(errno);
        return false;
    }
    if (struct stat st{}; ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "cannot create " + temporary + ": not a regular file";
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
    if (identityOf(st) != identity) return true; // already replaced by someone else's write
    const std::string aside = asideName(path, S_ISREG(st.st_mode));
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        error = "cannot rename " + path + " to " + aside + ": " + errnoText(errno);
        return false;
    }
    return true;
}

bool SolFile::remove(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    error = "cannot delete " + path + ": " + errnoText(errno);
    return false;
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
