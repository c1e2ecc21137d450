#pragma once
#include "platform/flash/utils/Trace.h"

#include <string>
#include <vector>

namespace locationtest {

// Collects the trace lines written while it lives.
class TraceLines {
public:
    TraceLines() {
        flash::utils::setTraceSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceLines() { flash::utils::setTraceSink({}); }
    TraceLines(const TraceLines&) = delete;
    TraceLines& operator=(const TraceLines&) = delete;

    bool contains(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

} // namespace locationtest
