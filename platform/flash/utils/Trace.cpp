/*
 * Formats each trace line with the caller's file base name and line number, then routes it under
 * one mutex. A set sink takes every line alone; otherwise lines go to standard output while echo
 * is on, and to the log file once useTraceLog has been called. Until openTraceLog succeeds, those
 * log lines wait in a bounded queue, oldest dropped first, and are written ahead of everything
 * else on open. A failed open or stopTraceLog discards the queue and ends logging.
 */
#include "platform/flash/utils/Trace.h"

#include "platform/flash/utils/TraceLog.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace flash::utils {
namespace {
// Lines kept while the log is asked for but not open yet (the start-up before the save folder is known).
constexpr std::size_t MAX_EARLY_LINES = 4000;

std::mutex g_mutex;
TraceSink g_sink;
bool g_toLog = false;
bool g_echo = true;
TraceLog g_log;
std::deque<std::string> g_early;

std::string_view baseName(std::string_view path) {
    // Both separators are searched, so paths written with backslashes also lose their folders.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void toStandardOutput(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

void trace(std::string_view message, std::source_location where) {
    std::string line;
    line.reserve(message.size() + 48);
    line += baseName(where.file_name());
    line += ':';
    line += std::to_string(where.line());
    line += ": ";
    line += message;
    // The line is built before the lock is taken, so only the routing is serialised between
    // threads.
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(line);
        return;
    }
    if (g_echo) toStandardOutput(line);
    if (!g_toLog) return;
    if (g_log.isOpen()) {
        g_log.write(line);
    } else {
        // At 4000 queued lines the oldest goes, so the file later begins with the latest 4000
        // early lines.
        if (g_early.size() == MAX_EARLY_LINES) g_early.pop_front();
        g_early.push_back(std::move(line));
    }
}

void setTraceSink(TraceSink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void useTraceLog(bool echo) {
    std::lock_guard lock(g_mutex);
    g_toLog = true;
    g_echo = echo;
}

bool openTraceLog(const std::string& path, std::uint64_t limitBytes) {
    std::lock_guard lock(g_mutex);
    std::string why;
    if (!g_log.open(path, limitBytes, why)) {
        // Said where a person starting the game from a terminal sees it; the game goes on without a log.
        const std::string line = "the trace log " + path + " cannot be written: " + why + "\n";
        std::fputs(line.c_str(), stderr);
        // Clearing g_toLog stops further queuing as well as dropping what was queued.
        g_early.clear();
        g_toLog = false;
        return false;
    }
    for (const std::string& early : g_early) g_log.write(early);
    g_early.clear();
    return true;
}

void stopTraceLog() {
    std::lock_guard lock(g_mutex);
    g_log.close();
    g_early.clear();
    g_toLog = false;
    // Echo is turned back on, so lines reach standard output again after the file closes.
    g_echo = true;
}

} // namespace flash::utils
