#include "platform/flash/utils/Trace.h"

#include <cstdio>
#include <mutex>

namespace flash::utils {
namespace {
std::mutex g_mutex;
TraceSink g_sink;

std::string_view baseName(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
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
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setTraceSink(TraceSink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

} // namespace flash::utils
