#pragma once
#include <optional>
#include <string>

namespace corecode {

// Reads a whole data file (relative paths start at the program's folder); none when it cannot
// be read. The XML tables load through this.
std::optional<std::string> readTextFile(const std::string& path);

} // namespace corecode
