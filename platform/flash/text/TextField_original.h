#pragma once
#include "platform/flash/display/DisplayObject.h"
#include "platform/flash/text/TextFieldAutoSize.h"
#include "platform/flash/text/TextFormat.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextRasterizer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace flash::display {
class BitmapData;
}

namespace flash::text {

// Flash's text field, under the name it keeps once the game brings its own flash::text::TextField
// (a sprite showing one of these as a bitmap).
//
// A box of styled text on the display list, measured like Flash's text field: a 2-pixel gutter
// inside the box, textWidth/textHeight without it. Text is set plainly (`text`, in the default
// format) or as the HTML subset (`htmlText`). Layout happens when something needs it; drawing
// goes through rasterizedContent (the renderer, BitmapData::draw) or renderTo.
//
// This platform has no text input or selection: maxChars and selectable are kept for callers
// (in Flash they only limit what a user types and whether text can be selected), multiline too
// (line breaks in the text always break lines), and every font is drawn from the font registry
// whatever embedFonts says.
class TextField_original : public display::DisplayObject {
public:
    TextField_original();
    display::DisplayKind kind() const override { return display::DisplayKind::Text; }

    // Plain text; line breaks are "\n" (a "\r" or "\r\n" given in is read as one).
    std::string text() const;
    void set_text(const std::string& text);
    std::string htmlText() const;
    void set_htmlText(const std::string& html);
    int length() const { return static_cast<int>(m_content.length()); }

    // The format of text set from now on. Unset fields keep their current value.
    TextFormat defaultTextFormat() const { return TextFormat::fromStyle(m_default); }
    void set_defaultTextFormat(const TextFormat& format);
    // Applies the set fields to [beginIndex, endIndex); -1 means the whole text. Alignment,
    // margins, indent and leading apply to whole paragraphs.
    void setTextFormat(const TextFormat& format, int beginIndex = -1, int endIndex = -1);
    // The format of the range with the fields that vary inside it unset.
    TextFormat getTextFormat(int beginIndex = -1, int endIndex = -1) const;

    // The colour of all text and of text set from now on.
    std::uint32_t textColor() const { return m_default.color; }
    void set_textColor(std::uint32_t rgb);

    TextFieldAutoSize autoSize() const { return m_autoSize; }
    void set_autoSize(TextFieldAutoSize mode);
    bool multiline() const { return m_multiline; }
    void set_multiline(bool v) { m_multiline = v; }
    bool wordWrap() const { return m_wordWrap; }
    void set_wordWrap(bool v);
    bool selectable() const { return m_selectable; }
    void set_selectable(bool v) { m_selectable = v; }
    int maxChars() const { return m_maxChars; }
    void set_maxChars(int v) { m_maxChars = v < 0 ? 0 : v; }
    bool embedFonts() const { return m_embedFonts; }
    void set_embedFonts(bool v) { m_embedFonts = v; }

    bool border() const { return m_border; }
    void set_border(bool v);
    std::uint32_t borderColor() const { return m_borderColor; }
    void set_borderColor(std::uint32_t rgb);
    bool background() const { return m_background; }
    void set_background(bool v);
    std::uint32_t backgroundColor() const { return m_backgroundColor; }
    void set_backgroundColor(std::uint32_t rgb);

    double textWidth() const { return layout().textWidth(); }
    double textHeight() const { return layout().textHeight(); }
    int numLines() const { return layout().numLines(); }

    // Width and height set the box, not a scale; with auto-size the box follows the text again at
    // the next layout. They mark the field as placed by code, like the other transform setters.
    void set_width(double v) override;
    void set_height(double v) override;
    // The box, in the field's own coordinates.
    double boxWidth() const;
    double boxHeight() const;

    const platform::text::TextLayout& layout() const;
    const platform::text::StyledText& content() const { return m_content; }

    // Draws background, text and border; (0, 0) of the field lands at (params.x, params.y).
    // Nothing outside the box is drawn.
    void renderTo(const platform::text::PixelTarget& target, const platform::text::RasterParams& params) const;

    std::shared_ptr<const display::BitmapData> rasterizedContent(double scaleX, double scaleY,
                                                                 geom::Matrix& placement) const override;

protected:
    geom::Rectangle ownBoundsIn(const geom::Matrix& m) const override;

private:
    // Everything that changes what the field shows goes through here.
    void changed();
    void ensureLayout() const;
    void setBoxSide(double v, double scale, double& side);

    platform::text::StyledText m_content;
    platform::text::TextStyle m_default;
    TextFieldAutoSize m_autoSize = TextFieldAutoSize::NONE;
    bool m_multiline = false;
    bool m_wordWrap = false;
    bool m_selectable = true;
    bool m_embedFonts = false;
    bool m_border = false;
    bool m_background = false;
    int m_maxChars = 0;
    std::uint32_t m_borderColor = 0x000000;
    std::uint32_t m_backgroundColor = 0xFFFFFF;

    // The box; auto-size rewrites it when the layout is rebuilt.
    mutable double m_width = 100;
    mutable double m_height = 100;
    mutable platform::text::TextLayout m_layout;
    mutable bool m_layoutDirty = true;

    // The last picture handed to the renderer, reused while nothing changed.
    mutable std::shared_ptr<display::BitmapData> m_raster;
    mutable double m_rasterScale = 0;
    mutable std::uint64_t m_rasterVersion = 0;
};

} // namespace flash::text
