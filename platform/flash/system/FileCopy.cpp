#include "platform/flash/system/FileCopy.h"

#include "platform/flash/system/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace flash::system {
namespace fs = std::filesystem;

namespace {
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
} // namespace

bool FileCopy::isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

FileCopy::Result FileCopy::copyIfChanged(const std::string& source, const std::string& target, bool force,
                                         std::string& error) {
    // Only a regular source is copied, opened so that a pipe or a device there cannot block.
    RegularFile in;
    std::string why;
    if (!in.open(source, why)) {
        error = "cannot open " + source + ": " + why;
        return Result::Failed;
    }
    struct stat src {};
    if (::fstat(in.descriptor(), &src) != 0) {
        error = sysError("cannot open " + source);
        return Result::Failed;
    }
    struct stat dst {};
    if (!force && ::stat(target.c_str(), &dst) == 0 && S_ISREG(dst.st_mode) && sameFile(src, dst))
        return Result::AlreadyCurrent;

    const std::string temp = target + ".part";
    Fd out;
    out.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out.fd < 0) {
        error = sysError("cannot write " + temp);
        return Result::Failed;
    }
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.descriptor(), buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = sysError("cannot read " + source);
            ::unlink(temp.c_str());
            return Result::Failed;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out.fd, buf + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                error = sysError("cannot write " + temp);
                ::unlink(temp.c_str());
                return Result::Failed;
            }
            done += w;
        }
    }
    const struct timespec times[2] = {src.st_atim, src.st_mtim};
    if (::futimens(out.fd, times) != 0 || ::fsync(out.fd) != 0) {
        error = sysError("cannot finish " + temp);
        ::unlink(temp.c_str());
        return Result::Failed;
    }
    ::close(out.fd);
    out.fd = -1;
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        error = sysError("cannot replace " + target);
        ::unlink(temp.c_str());
        return Result::Failed;
    }
    return Result::Copied;
}

} // namespace flash::system
