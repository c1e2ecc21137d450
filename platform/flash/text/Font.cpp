/*
 * Wraps font faces held by the process-wide font registry as game-facing Font objects. Loading a
 * file registers it and wraps the face it returns, enumeration wraps each registered face in a new
 * Font, and name and style are read from the face.
 */
#include "platform/flash/text/Font.h"

#include "platform/text/FontRegistry.h"

namespace flash::text {

Font::Font(std::shared_ptr<platform::text::FontFace> face) : m_face(std::move(face)) {}

std::shared_ptr<Font> Font::fromFile(const std::string& path) {
    auto face = platform::text::FontRegistry::instance().registerFile(path);
    return face ? std::make_shared<Font>(std::move(face)) : nullptr;
}

std::vector<std::shared_ptr<Font>> Font::enumerateFonts() {
    std::vector<std::shared_ptr<Font>> out;
    for (const auto& face : platform::text::FontRegistry::instance().faces())
        out.push_back(std::make_shared<Font>(face));
    return out;
}

const std::string& Font::fontName() const {
    // A static empty string lets a Font without a face still return a reference that outlives the
    // call.
    static const std::string none;
    return m_face ? m_face->family() : none;
}

std::string Font::fontStyle() const {
    if (!m_face) return "regular";
    if (m_face->bold() && m_face->italic()) return "boldItalic";
    if (m_face->bold()) return "bold";
    if (m_face->italic()) return "italic";
    return "regular";
}

} // namespace flash::text
