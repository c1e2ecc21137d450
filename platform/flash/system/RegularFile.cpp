/*
 * Opens a path read-only only after stat shows a regular file, then checks with fstat that the
 * opened descriptor is that same file. The object owns the descriptor and the size seen at open;
 * readAll reads from the start under a byte limit.
 */
#include "platform/flash/system/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace flash::system {
namespace {

// Picks the refusal reason by file type; a symbolic link never reaches here, since stat follows
// it.
std::string notRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "not a plain file (a folder)";
    if (S_ISFIFO(mode)) return "not a plain file (a pipe)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "not a plain file (a device)";
    if (S_ISSOCK(mode)) return "not a plain file (a socket)";
    return "not a plain file";
}

} // namespace

RegularFile::~RegularFile() { close(); }

void RegularFile::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_size = 0;
}

bool RegularFile::open(const std::string& path, std::string& why) {
    // Any file held before is closed first, so a failed open leaves the object closed with size 0.
    close();
    // Look first (following links), so a FIFO or a device is never opened at all: opening some
    // devices has effects of its own.
    struct stat looked {};
    if (::stat(path.c_str(), &looked) != 0) {
        why = errno == ENOENT ? std::string("the file is missing") : std::string(std::strerror(errno));
        return false;
    }
    if (!S_ISREG(looked.st_mode)) {
        why = notRegular(looked.st_mode);
        return false;
    }
    // Non-blocking, in case the path was swapped for a FIFO after the look.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat opened {};
    // Device and inode must match the first look, so a path swapped for another regular file
    // between stat and open is refused.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != looked.st_dev ||
        opened.st_ino != looked.st_ino) {
        why =
            S_ISREG(opened.st_mode) ? std::string("the file changed while it was opened") : notRegular(opened.st_mode);
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_size = static_cast<std::uint64_t>(opened.st_size);
    return true;
}

bool RegularFile::readAll(std::size_t limit, std::vector<std::uint8_t>& out, std::string& why) {
    out.clear();
    if (m_fd < 0) {
        why = "the file is not open";
        return false;
    }
    // Rewinds, so a second readAll still starts at byte 0.
    if (::lseek(m_fd, 0, SEEK_SET) < 0) {
        why = std::strerror(errno);
        return false;
    }
    // Reserves the smaller of the open size and the limit, so a huge reported size never allocates
    // past the limit.
    out.reserve(static_cast<std::size_t>(m_size < limit ? m_size : limit));
    std::uint8_t buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            out.clear();
            return false;
        }
        // Checked before appending: with limit 10, a first read of 11 bytes gives 0 + 11 > 10 and
        // is refused; every failure leaves `out` empty.
        if (out.size() + static_cast<std::size_t>(n) > limit) {
            why = "the file is too large (more than " + std::to_string(limit) + " bytes)";
            out.clear();
            return false;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
}

} // namespace flash::system
