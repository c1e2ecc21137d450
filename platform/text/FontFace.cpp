/*
 * Loads one font face from an owned byte buffer into both FreeType and HarfBuzz. One FreeType
 * library is shared by every face that holds it, started on first load. The face's names, style
 * flags and line metrics are read once and stored in ems, then a HarfBuzz font is built over the
 * same bytes. Faces are only made through load, which returns null and traces on each failure. The
 * destructor frees the HarfBuzz font and FreeType face before the members they read from are
 * destroyed.
 */
#include "platform/text/FontFace.h"

#include "platform/flash/utils/Trace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace platform::text {

namespace {

// One FreeType library for all faces; each face holds a reference so the library outlives them.
std::shared_ptr<void> sharedLibrary() {
    static std::mutex mutex;
    // Only a weak reference is kept here, so the library is shut down when the last face goes and
    // started again by the next load. The mutex keeps two loads from starting two libraries.
    static std::weak_ptr<void> weak;
    std::lock_guard lock(mutex);
    if (auto lib = weak.lock()) return lib;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) return nullptr;
    std::shared_ptr<void> lib(raw, [](void* p) { FT_Done_FreeType(static_cast<FT_Library>(p)); });
    weak = lib;
    return lib;
}

// Ids start at 1, so 0, the default in FontFace, never names a loaded face.
std::atomic<std::uint64_t> g_nextId{1};

// "fonts\\Vera.ttf" gives "Vera". A name that only starts with a dot, such as ".hidden", is kept
// whole.
std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

} // namespace

std::shared_ptr<FontFace> FontFace::load(std::vector<std::uint8_t> bytes, const std::string& source) {
    auto library = sharedLibrary();
    if (!library) {
        flash::utils::trace("Font engine could not start; cannot load " + source);
        return nullptr;
    }
    // The face exists before the checks below, so on each null return its destructor frees what
    // was already made.
    std::shared_ptr<FontFace> face(new FontFace());
    face->m_bytes = std::move(bytes);
    face->m_library = library;
    face->m_source = source;
    FT_Face ft = nullptr;
    // FreeType reads m_bytes in place. The buffer is a member that is not resized after this, so
    // the pointer stays valid for the face's lifetime.
    if (face->m_bytes.empty() || FT_New_Memory_Face(static_cast<FT_Library>(library.get()), face->m_bytes.data(),
                                                    static_cast<FT_Long>(face->m_bytes.size()), 0, &ft) != 0) {
        flash::utils::trace("Font file is damaged or not a font: " + source);
        return nullptr;
    }
    face->m_ftFace = ft;
    // Bitmap-only fonts are refused, as are fonts whose em size would divide by zero below.
    if (!FT_IS_SCALABLE(ft) || ft->units_per_EM == 0) {
        flash::utils::trace("Font has no outlines and cannot be scaled: " + source);
        return nullptr;
    }
    // Fonts that come with no charmap selected get their Unicode one if they have it. Without any
    // charmap, hasGlyph finds nothing.
    if (!ft->charmap) FT_Select_Charmap(ft, FT_ENCODING_UNICODE);

    face->m_family = ft->family_name && *ft->family_name ? ft->family_name : baseName(source);
    face->m_styleName = ft->style_name ? ft->style_name : "";
    face->m_bold = (ft->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    face->m_italic = (ft->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    face->m_id = g_nextId++;
    face->m_unitsPerEm = ft->units_per_EM;

    const double em = ft->units_per_EM;
    double ascender = ft->ascender;
    double descender = -static_cast<double>(ft->descender);
    if (ascender <= 0 && descender <= 0) {
        // Some fonts leave the line metrics empty; the glyph box is the next best guess.
        ascender = ft->bbox.yMax;
        descender = -static_cast<double>(ft->bbox.yMin);
    }
    face->m_ascent = std::max(0.0, ascender / em);
    face->m_descent = std::max(0.0, descender / em);
    // FreeType gives the position as negative below the baseline; it is negated here. For example,
    // -100 in a 1000-unit font gives 0.1 em. Fonts with no underline keep the member defaults.
    if (ft->underline_thickness > 0) {
        face->m_underlinePosition = -ft->underline_position / em;
        face->m_underlineThickness = ft->underline_thickness / em;
    }

    // The blob reads m_bytes without copying and without a destroy callback. The blob and face
    // references are dropped at once, since the HarfBuzz font keeps what it needs.
    hb_blob_t* blob =
        hb_blob_create(reinterpret_cast<const char*>(face->m_bytes.data()), static_cast<unsigned>(face->m_bytes.size()),
                       HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* hbFace = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    face->m_hbFont = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    // Shape in font units; layout scales to the wanted size itself.
    hb_font_set_scale(face->m_hbFont, face->m_unitsPerEm, face->m_unitsPerEm);
    return face;
}

FontFace::~FontFace() {
    if (m_hbFont) hb_font_destroy(m_hbFont);
    if (m_ftFace) FT_Done_Face(m_ftFace);
}

// Glyph index 0 is the font's missing glyph, so any other index means the character is covered.
bool FontFace::hasGlyph(char32_t c) const { return FT_Get_Char_Index(m_ftFace, c) != 0; }

} // namespace platform::text
