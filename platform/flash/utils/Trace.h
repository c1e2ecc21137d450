#pragma once
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace flash::utils {

// Writes one diagnostic line "<file>:<line>: <message>" to standard output
// (the file is the caller's source file name without its folders).
void trace(std::string_view message, std::source_location where = std::source_location::current());

// Tests capture trace lines; an empty function restores standard output.
using TraceSink = std::function<void(const std::string& line)>;
void setTraceSink(TraceSink sink);

} // namespace flash::utils
