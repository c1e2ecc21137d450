/*
 * Appends tag context to an error's text. The flag turns later calls into no-ops, so the first tag
 * named is the one kept.
 */
#include "swf/reader/SWFError.h"

namespace swfnew {

void SWFError::addTagContext(const std::string& tagName, std::size_t offset) {
    if (m_bHasTagContext) return;
    m_bHasTagContext = true;
    m_szText += " (in " + tagName + " at byte " + std::to_string(offset) + ")";
}

} // namespace swfnew
