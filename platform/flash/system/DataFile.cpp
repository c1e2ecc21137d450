/*
 * Reads a data file whole through RegularFile, which refuses anything but a regular file; readText
 * adds the trace line and strips a byte-order mark, while readBytes leaves the wording to its
 * caller.
 */
#include "platform/flash/system/DataFile.h"

#include "platform/flash/system/RegularFile.h"
#include "platform/flash/utils/Trace.h"

namespace flash::system {

bool DataFile::readBytes(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out, std::string& why) {
    out.clear();
    RegularFile file;
    if (!file.open(path, why)) return false;
    // The size seen at open is checked first, so an oversized file is refused without reading a
    // byte.
    if (file.size() > limit) {
        why =
            "the file is too large (" + std::to_string(file.size()) + " bytes, at most " + std::to_string(limit) + ")";
        return false;
    }
    // A file that grows while it is read stops at the limit, one byte past it to notice.
    return file.readAll(limit, out, why);
}

std::optional<std::string> DataFile::readText(const std::string& path, std::size_t limit) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!readBytes(path, limit, bytes, why)) {
        utils::trace("DataFile: cannot read " + path + ": " + why);
        return std::nullopt;
    }
    std::size_t start = 0;
    // Only a UTF-8 byte-order mark at the very start is dropped; a file shorter than three bytes
    // comes back unchanged.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
    return std::string(bytes.begin() + std::ptrdiff_t(start), bytes.end());
}

} // namespace flash::system
