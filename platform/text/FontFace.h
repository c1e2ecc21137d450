#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace platform::text {

// One TrueType/OpenType face loaded from bytes: FreeType draws its glyphs, HarfBuzz shapes with it.
// Metrics are given for a size in pixels per em and are unhinted, so measuring does not depend on
// the scale a text is later drawn at.
class FontFace {
public:
    // Null, with a trace naming `source`, when the bytes are not a usable font.
    static std::shared_ptr<FontFace> load(std::vector<std::uint8_t> bytes, const std::string& source);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& family() const { return m_family; }
    const std::string& styleName() const { return m_styleName; }
    const std::string& source() const { return m_source; }
    bool bold() const { return m_bold; }
    bool italic() const { return m_italic; }
    // Unique for the process lifetime; glyph caches key on it.
    std::uint64_t id() const { return m_id; }

    int unitsPerEm() const { return m_unitsPerEm; }
    // Distances in pixels for a size in pixels per em; ascent and descent are both positive.
    double ascent(double size) const { return m_ascent * size; }
    double descent(double size) const { return m_descent * size; }
    double underlinePosition(double size) const { return m_underlinePosition * size; } // below the baseline
    double underlineThickness(double size) const { return m_underlineThickness * size; }

    bool hasGlyph(char32_t c) const;

    FT_FaceRec_* ftFace() const { return m_ftFace; }
    hb_font_t* hbFont() const { return m_hbFont; }

private:
    FontFace() = default;

    std::vector<std::uint8_t> m_bytes; // FreeType and HarfBuzz read from this buffer
    std::shared_ptr<void> m_library;   // keeps FreeType alive as long as any face
    FT_FaceRec_* m_ftFace = nullptr;
    hb_font_t* m_hbFont = nullptr;
    std::string m_family;
    std::string m_styleName;
    std::string m_source;
    bool m_bold = false;
    bool m_italic = false;
    std::uint64_t m_id = 0;
    int m_unitsPerEm = 1000;
    // In ems.
    double m_ascent = 0.8;
    double m_descent = 0.2;
    double m_underlinePosition = 0.1;
    double m_underlineThickness = 0.05;
};

} // namespace platform::text
