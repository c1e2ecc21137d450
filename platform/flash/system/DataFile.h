#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace flash::system {

// The one way the game reads a data file whole (the XML tables: configuration, texts, music and
// ambience, hints, journal; the asset library's files). Only regular files are read: a folder, a
// FIFO, a socket or a device at a data path (also behind a symbolic link) is refused without
// opening it for a blocking read, so a hostile or unlucky file can neither hang nor flood the game.
// Every refusal leaves one trace line naming the path and the reason, and gives the empty result.
class DataFile {
public:
    // What a text table may weigh; the real tables are a few hundred kilobytes.
    static constexpr std::size_t TEXT_LIMIT = std::size_t(16) << 20;

    // The whole file as text (bytes as stored, a UTF-8 byte-order mark removed); nothing, with a
    // trace, when it is missing, not a regular file, larger than `limit` or unreadable.
    static std::optional<std::string> readText(const std::string& path, std::size_t limit = TEXT_LIMIT);

    // The whole file as bytes, under the same rules. Without a trace: `why` says what went wrong,
    // for callers that trace in their own words.
    static bool readBytes(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out, std::string& why);
};

} // namespace flash::system
