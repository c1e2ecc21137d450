#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform::text {
class FontFace;
}

namespace flash::text {

// A loaded font as the game sees it: its family name is what a TextFormat's font names.
class Font {
public:
    explicit Font(std::shared_ptr<platform::text::FontFace> face);

    // Loads and registers a TrueType file. Null when the file is missing (no trace: the caller
    // reports it) or damaged (traced).
    static std::shared_ptr<Font> fromFile(const std::string& path);
    // Every font registered so far, in loading order.
    static std::vector<std::shared_ptr<Font>> enumerateFonts();

    // The family name, e.g. "DejaVu Sans".
    const std::string& fontName() const;
    // "regular", "bold", "italic" or "boldItalic".
    std::string fontStyle() const;
    // Every font here is loaded from a file, as Flash's embedded fonts are.
    std::string fontType() const { return "embedded"; }

    const std::shared_ptr<platform::text::FontFace>& face() const { return m_face; }

private:
    std::shared_ptr<platform::text::FontFace> m_face;
};

} // namespace flash::text
