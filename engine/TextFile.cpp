/*
 * Reads a file byte for byte into one string; binary mode keeps line endings as they are in the
 * file.
 */
#include "engine/TextFile.h"

#include <fstream>
#include <iterator>

namespace corecode {

std::optional<std::string> readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal here; only a hard read error counts as failure.
    if (in.bad()) return std::nullopt;
    return text;
}

} // namespace corecode
