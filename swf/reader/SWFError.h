#pragma once
#include <stdexcept>
#include <string>

namespace swfnew {

// The one exception of the SWF engine. Its text always starts with "SWF ERROR"; the library loader
// catches it, so it never leaves the engine. The innermost tag handler adds which tag it was reading.
class SWFError : public std::runtime_error {
public:
    explicit SWFError(const std::string& text) : std::runtime_error(text), m_szText(text) {}

    // "SWF ERROR : " followed by the message.
    static SWFError withMessage(const std::string& message) { return SWFError("SWF ERROR : " + message); }

    const char* what() const noexcept override { return m_szText.c_str(); }
    const std::string& text() const { return m_szText; }

    bool hasTagContext() const { return m_bHasTagContext; }
    // Appends " (in <tag> at byte <offset>)" once, so the text names the tag that failed.
    void addTagContext(const std::string& tagName, std::size_t offset);

private:
    std::string m_szText;
    bool m_bHasTagContext = false;
};

} // namespace swfnew
