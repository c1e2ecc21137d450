/*
 * Reads a DefineEditText body into the box's fields and turns them into a game text field. parse
 * reads the bound rectangle and two flag bytes whose bits decide, one by one, which optional
 * fields follow, then the variable name and, when flagged, the initial text. setupTextField needs
 * those fields already read: it maps the alignment, looks the font name up in the parent library,
 * converts twips to pixels and passes everything to TextField::init. createTextField wraps
 * setupTextField for a new shared field.
 */
#include "swf/definitions/CSwfTextDef.h"

#include "engine/app/TextField.h"
#include "swf/CSwf.h"
#include "swf/reader/SWFData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace swfnew::dictionaryObjects {

namespace {

// A box side in whole pixels, cut toward zero (a hostile bound cannot overflow the int).
int wholePixels(double v) {
    // NaN or an infinity would make the cast undefined, so they give 0.
    if (!std::isfinite(v)) return 0;
    // Clamping before the cast keeps it defined: 3e10 becomes INT_MAX, and -7.9 truncates to -7.
    return static_cast<int>(
        std::clamp(std::trunc(v), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// Bits count from the least significant one, so bit(0x80, 7) is true and bit(0x80, 0) is false.
bool bit(uint32_t flags, int n) { return ((flags >> n) & 1) != 0; }

} // namespace

void CSwfTextDef::parse(datastream::SWFData& data) {
    storeFilePosition(data);
    m_rBoundRect = data.readRECT();
    const uint32_t first = data.readUI8();
    m_bHasText = bit(first, 7);
    m_bWordWrap = bit(first, 6);
    m_bMultiline = bit(first, 5);
    m_bPassword = bit(first, 4);
    m_bReadOnly = bit(first, 3);
    m_bHasTextColor = bit(first, 2);
    m_bHasMaxLength = bit(first, 1);
    m_bHasFont = bit(first, 0);
    const uint32_t second = data.readUI8();
    m_bHasFontClass = bit(second, 7);
    m_bAutoSize = bit(second, 6);
    m_bHasLayout = bit(second, 5);
    m_bNoSelect = bit(second, 4);
    m_bBorder = bit(second, 3);
    m_bWasStatic = bit(second, 2);
    m_bHtml = bit(second, 1);
    m_bUseOutlines = bit(second, 0);

    // Optional fields follow in this fixed order, each read only when its flag is set; a flag read
    // wrongly shifts every field after it.
    if (m_bHasFont) m_nFontId = static_cast<int>(data.readUI16());
    if (m_bHasFontClass) m_szFontClass = data.readSTRING();
    // A box naming its font by class carries a height too; skipping it would shift every field after.
    if (m_bHasFont || m_bHasFontClass) m_nFontHeight = static_cast<int>(data.readUI16());
    if (m_bHasTextColor) m_nTextColor = data.readRGBA();
    if (m_bHasMaxLength) m_nMaxLength = static_cast<int>(data.readUI16());
    // The five layout values are read as one block; only the alignment is used later.
    if (m_bHasLayout) {
        m_nAlign = static_cast<int>(data.readUI8());
        m_nLeftMargin = static_cast<int>(data.readUI16());
        m_nRightMargin = static_cast<int>(data.readUI16());
        m_nIndent = static_cast<int>(data.readUI16());
        m_nLeading = data.readSI16();
    }
    // The variable name is read unconditionally, before the optional initial text.
    m_szVariableName = data.readSTRING();
    // Without HasText the initial text stays nullopt and is passed to the field that way.
    if (m_bHasText) m_szInitialText = data.readSTRING();
    // Set only once every read has run, so a read that throws leaves the box unloaded.
    m_bLoaded = true;
}

void CSwfTextDef::setupTextField(flash::text::TextField& textField) const {
    const flash::geom::Rectangle rect = m_rBoundRect.get_rect();
    // Left is also the result when there is no layout block or the value is outside 1 to 3.
    std::string align = "left";
    if (m_bHasLayout) {
        if (m_nAlign == 1)
            align = "right";
        else if (m_nAlign == 2)
            align = "center";
        else if (m_nAlign == 3)
            align = "justify";
    }
    // No font id: the empty name. A font id no DefineFontName names: no name at all.
    std::optional<std::string> font = std::string();
    // With no parent library a font id gives nullopt, the same as an id no name was found for.
    if (m_bHasFont) font = m_pParentSWF ? m_pParentSWF->getFontNameFromId(m_nFontId) : std::nullopt;
    // Twips become pixels by integer division by 20: 240 gives 12, and 250 also gives 12.
    textField.init(0, 0, m_szInitialText, font, m_nFontHeight / 20, m_nTextColor, align, m_bMultiline, m_bWordWrap,
                   wholePixels(rect.width), wholePixels(rect.height));
}

std::shared_ptr<flash::text::TextField> CSwfTextDef::createTextField() const {
    auto textField = std::make_shared<flash::text::TextField>();
    setupTextField(*textField);
    return textField;
}

} // namespace swfnew::dictionaryObjects
