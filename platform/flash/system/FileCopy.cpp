/*
 * Copies a file by writing a ".part" file beside the target, giving it the source's times, syncing
 * it and renaming it over the target, so the target is either the old file or the whole copy. A
 * target with the same size and nanosecond modification time is left alone unless forced, and no
 * content is compared. The bytes go by clone, then in-kernel copy, then plain reads and writes.
 */
#include "platform/flash/system/FileCopy.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace flash::system {
namespace fs = std::filesystem;

namespace {
// Closes the descriptor when it leaves scope, so every early return in copyIfChanged releases what
// it opened.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

std::string sysError(const std::string& what) { return what + ": " + std::strerror(errno); }

// The file systems that can copy by themselves get the whole job: a clone shares the blocks (instant
// on btrfs and XFS), an in-kernel copy spares the trip through our buffers. Whatever they leave is
// copied by reads and writes from the current offsets.
bool copyContent(int in, int out, off_t size, std::string& error) {
    if (::ioctl(out, FICLONE, in) == 0) return true;
    for (off_t left = size; left > 0;) {
        const ssize_t n =
            ::copy_file_range(in, nullptr, out, nullptr, static_cast<std::size_t>(std::min<off_t>(left, 1 << 30)), 0);
        if (n > 0) {
            left -= n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // These errors mean the in-kernel copy cannot serve this pair of files, so the loop falls
        // through to reads and writes from where it stopped; any other error fails the copy.
        if (n < 0 && errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP && errno != EBADF) {
            error = sysError("cannot copy");
            return false;
        }
        // A return of 0 means the source ended before `size` bytes, for example when it shrank
        // after fstat.
        break; // not supported here, or the source ended early
    }
    // Runs until read returns 0, so a source that grew past its stat size is copied to its current
    // end.
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = sysError("cannot read");
            return false;
        }
        // A write may take fewer bytes than asked; the inner loop sends the rest.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                error = sysError("cannot write");
                return false;
            }
            done += w;
        }
    }
}
} // namespace

bool FileCopy::isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileCopy::isCurrent(const std::string& source, const std::string& target) {
    struct stat src {};
    struct stat dst {};
    return ::stat(source.c_str(), &src) == 0 && S_ISREG(src.st_mode) && ::stat(target.c_str(), &dst) == 0 &&
           S_ISREG(dst.st_mode) && sameFile(src, dst);
}

FileCopy::Result FileCopy::copyIfChanged(const std::string& source, const std::string& target, bool force,
                                         std::string& error) {
    Fd in;
    // Not blocked by a FIFO in place of the source: it is refused below.
    in.fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in.fd < 0) {
        error = sysError("cannot open " + source);
        return Result::Failed;
    }
    struct stat src {};
    if (::fstat(in.fd, &src) != 0 || !S_ISREG(src.st_mode)) {
        error = source + " is not a regular file";
        return Result::Failed;
    }
    struct stat dst {};
    // A missing or non-regular target falls through to a fresh copy.
    if (!force && ::stat(target.c_str(), &dst) == 0 && S_ISREG(dst.st_mode) && sameFile(src, dst))
        return Result::AlreadyCurrent;

    // The target's folder may not exist yet (a fresh storage folder).
    if (const auto folder = fs::path(target).parent_path(); !folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder.string() + ": " + ec.message();
            return Result::Failed;
        }
    }
    // Beside the target, in the same folder, so the rename stays within one file system and
    // replaces the target in one step.
    const std::string temp = target + ".part";
    Fd out;
    // O_NOFOLLOW refuses a symbolic link at the temporary path; O_TRUNC drops a leftover from an
    // interrupted copy.
    out.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (out.fd < 0) {
        error = sysError("cannot write " + temp);
        return Result::Failed;
    }
    if (!copyContent(in.fd, out.fd, src.st_size, error)) {
        error += " (" + source + " to " + temp + ")";
        ::unlink(temp.c_str());
        return Result::Failed;
    }
    // The copied modification time is what a later sameFile compares; the fsync puts the content
    // on disk before the rename makes it visible.
    const struct timespec times[2] = {src.st_atim, src.st_mtim};
    if (::futimens(out.fd, times) != 0 || ::fsync(out.fd) != 0) {
        error = sysError("cannot finish " + temp);
        ::unlink(temp.c_str());
        return Result::Failed;
    }
    ::close(out.fd);
    // Marks it closed so the Fd destructor does not close it a second time.
    out.fd = -1;
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        error = sysError("cannot replace " + target);
        ::unlink(temp.c_str());
        return Result::Failed;
    }
    return Result::Copied;
}

} // namespace flash::system
