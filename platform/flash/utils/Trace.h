#pragma once
#include <cstdint>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace flash::utils {

// Writes one diagnostic line "<file>:<line>: <message>" (the caller's source file name without its
// folders): to a test's sink when one is set; else to standard output, which the game replaces by
// its log file (useTraceLog) unless asked to echo.
void trace(std::string_view message, std::source_location where = std::source_location::current());

// Tests capture trace lines; an empty function restores the output above.
using TraceSink = std::function<void(const std::string& line)>;
void setTraceSink(TraceSink sink);

// From now on lines go to the log file and, when `echo` is set, to standard output too. Lines
// traced before the file opens are kept (a bounded number) and written first.
void useTraceLog(bool echo);
// Opens the log file (see TraceLog); false, with the reason on standard error, when it cannot.
bool openTraceLog(const std::string& path, std::uint64_t limitBytes);
// Closes the file and goes back to standard output alone.
void stopTraceLog();

} // namespace flash::utils
