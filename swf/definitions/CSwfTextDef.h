#pragma once
#include "swf/definitions/CDictionaryObject.h"
#include "swf/records/SWFRectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace flash::text {
class TextField;
}

namespace swfnew::dictionaryObjects {

// A DefineEditText tag: a dynamic text box of the art. It becomes one of the game's text fields,
// drawn with the TrueType font that a DefineFontName names for its font id (font outlines, device
// fonts and HTML are not used). Fields marked "kept" are read but change nothing.
class CSwfTextDef : public CDictionaryObject {
public:
    CSwfTextDef() : CDictionaryObject(CDictionaryObjectTypes::TYPE_TEXTFIELD) {}

    readingStructures::SWFRectangle m_rBoundRect; // twips
    bool m_bHasText = false;
    bool m_bWordWrap = false;
    bool m_bMultiline = false;
    bool m_bPassword = false; // kept
    bool m_bReadOnly = false; // kept
    bool m_bHasTextColor = false;
    bool m_bHasMaxLength = false;
    bool m_bHasFont = false;
    bool m_bHasFontClass = false;
    bool m_bAutoSize = false; // kept
    bool m_bHasLayout = false;
    bool m_bNoSelect = false;    // kept
    bool m_bBorder = false;      // kept
    bool m_bWasStatic = false;   // kept
    bool m_bHtml = false;        // kept
    bool m_bUseOutlines = false; // kept
    int m_nFontId = 0;
    std::string m_szFontClass;      // kept
    int m_nFontHeight = 0;          // twips
    std::uint32_t m_nTextColor = 0; // 0xAARRGGBB
    int m_nMaxLength = 0;           // kept
    int m_nAlign = 0;               // 0 left, 1 right, 2 center, 3 justify
    int m_nLeftMargin = 0;          // kept
    int m_nRightMargin = 0;         // kept
    int m_nIndent = 0;              // kept
    int m_nLeading = 0;             // kept
    std::string m_szVariableName;   // kept
    std::optional<std::string> m_szInitialText;

    void parse(datastream::SWFData& data) override;
    // Sets the field up from the box: its font, size, colour, alignment, wrapping, box size and
    // initial text. Its position comes from the place tag afterwards.
    virtual void setupTextField(flash::text::TextField& textField) const;
    // A new text field set up from this box, for a timeline that places it.
    std::shared_ptr<flash::text::TextField> createTextField() const;
};

} // namespace swfnew::dictionaryObjects
