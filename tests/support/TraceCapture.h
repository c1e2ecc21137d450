/*
 * Collects trace lines by installing a sink that appends each line to a vector, and sets an empty
 * sink on destruction so no line reaches a destroyed capture; copies are barred because the sink
 * holds this object's address.
 */
#pragma once
#include "platform/flash/utils/Trace.h"

#include <string>
#include <vector>

namespace quillane::test {

// Collects trace lines while alive.
class TraceCapture {
public:
    TraceCapture() {
        flash::utils::setTraceSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    ~TraceCapture() { flash::utils::setTraceSink({}); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(const std::string& text) const {
        for (const auto& line : m_lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};

} // namespace quillane::test
