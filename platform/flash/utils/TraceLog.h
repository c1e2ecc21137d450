#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace flash::utils {

// The game's trace kept on disk: one file, beside the saves, that never grows past its limit.
// Opening moves the last run's file aside as "<name>.old" (so a player can still send the log of a
// run that went wrong after starting again); a file that reaches the limit is moved aside the same
// way and a new one begun, so the two files together stay under twice the limit.
class TraceLog {
public:
    static constexpr std::uint64_t DEFAULT_LIMIT = 1 << 20;

    TraceLog() = default;
    ~TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    // False (with the reason in `why`) when the file cannot be made; nothing is written then.
    bool open(const std::string& path, std::uint64_t limit, std::string& why);
    void close();
    bool isOpen() const { return m_file != nullptr; }
    // Writes one line; flushed at once, so a crash keeps the lines before it.
    void write(std::string_view line);

    static std::string asidePath(const std::string& path) { return path + ".old"; }

private:
    bool begin(std::string& why);

    std::FILE* m_file = nullptr;
    std::string m_path;
    std::uint64_t m_limit = DEFAULT_LIMIT;
    std::uint64_t m_written = 0;
};

} // namespace flash::utils
