#include "platform/flash/utils/TraceLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace flash::utils {

TraceLog::~TraceLog() { close(); }

bool TraceLog::open(const std::string& path, std::uint64_t limit, std::string& why) {
    close();
    m_path = path;
    m_limit = limit > 0 ? limit : DEFAULT_LIMIT;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return begin(why);
}

bool TraceLog::begin(std::string& why) {
    std::error_code ec;
    // Only a regular file is ours to move aside or write: anything else at the path (a directory,
    // a FIFO that would block the open, a link to elsewhere) is refused and left alone.
    const auto status = std::filesystem::symlink_status(m_path, ec);
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_regular_file(status)) {
            why = "not a regular file";
            return false;
        }
        std::filesystem::rename(m_path, asidePath(m_path), ec);
    }
    m_file = std::fopen(m_path.c_str(), "w");
    if (!m_file) {
        why = std::strerror(errno);
        return false;
    }
    m_written = 0;
    return true;
}

void TraceLog::close() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}

void TraceLog::write(std::string_view line) {
    if (!m_file) return;
    if (m_written > 0 && m_written + line.size() + 1 > m_limit) {
        close();
        std::string why;
        if (!begin(why)) return;
    }
    // A line longer than the whole limit keeps its start only.
    const std::size_t size = std::min<std::uint64_t>(line.size(), m_limit - 1);
    std::fwrite(line.data(), 1, size, m_file);
    std::fputc('\n', m_file);
    std::fflush(m_file);
    m_written += size + 1;
}

} // namespace flash::utils
