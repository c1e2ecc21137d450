/*
 * Draws game text by keeping a framework text field off the display list and flattening it into a
 * bitmap that is the sprite's only child. init and setText feed text to the inner field and call
 * redrawFlattenedMovieclip. That call gets a picture from reusablePicture (the last one, cleared
 * where it was drawn) or makes a new one of the right size, and renders the field into it. Once
 * destructor has nulled the inner field, every accessor turns into a no-op or a zero value. Font
 * names are resolved through the asset library by findFont on both the init and
 * set_defaultTextFormat paths.
 */
#include "engine/app/TextField.h"

#include "platform/assets/Assets.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/text/Font.h"
#include "platform/flash/utils/Trace.h"
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace flash::text {

// Exposes destructor to the reflection system by name.
CORECODE_METHODS(TextField, corecode::IReflect, {"destructor", corecode::method(&TextField::destructor)})

TextField::TextField() : m_pTextField(std::make_shared<TextField_original>()) {
    // A new field grows to fit its text until init or set_width gives it a fixed width.
    m_pTextField->set_autoSize(TextFieldAutoSize::LEFT);
}

// For "hinttext1" it looks for "assets/fonts/hinttext1.ttf". It yields null for a missing name, a
// missing asset or an asset with no file path.
std::shared_ptr<Font> TextField::findFont(const std::optional<std::string>& name) {
    if (!name) return nullptr;
    const std::string id = "assets/fonts/" + *name + ".ttf";
    if (!platform::assets::Assets::exists(id)) return nullptr;
    const auto path = platform::assets::Assets::getPath(id);
    return path ? Font::fromFile(path->string()) : nullptr;
}

void TextField::traceFontNotFound(const std::optional<std::string>& name) {
    // A missing name is traced as "null" rather than skipped.
    utils::trace("TextField Warning! : Font not found : " + name.value_or("null"));
}

void TextField::init(int x, int y, const std::optional<std::string>& text, const std::optional<std::string>& fontName,
                     double size, std::uint32_t colour, const std::string& align, bool multiline, bool wordWrap,
                     int width, int height) {
    // A field whose destructor has run ignores init.
    if (!m_pTextField) return;
    m_szFontName = fontName.value_or("");
    TextFormat format;

    // Set as HTML so markup in the text is read, then kept as plain text in the format set below.
    m_pTextField->set_embedFonts(true);
    // Reading text() back after setting htmlText gives the text with the markup taken out. That
    // plain text is what setText stores once the format has been set.
    m_pTextField->set_htmlText(text.value_or(""));
    const std::string plain = m_pTextField->text();

    const auto font = findFont(fontName);
    if (font) {
        format.font = font->fontName();
    } else {
        traceFontNotFound(fontName);
    }
    // The top byte is dropped, so 0xFF336699 becomes 0x336699.
    format.color = colour & 0xFFFFFF;
    format.size = size;
    // Font names have been looked up by file name, which a space has broken before.
    if (font && font->fontName().find(' ', 1) != std::string::npos) {
        utils::trace("CText Warning! : Please don't put spaces in font names : " + m_szFontName);
    }
    // Any other align string leaves the format's default alignment.
    if (align == "center") {
        format.align = TextFormatAlign::CENTER;
    } else if (align == "left") {
        format.align = TextFormatAlign::LEFT;
    } else if (align == "right") {
        format.align = TextFormatAlign::RIGHT;
    }

    m_pTextField->set_selectable(false);
    m_pTextField->set_defaultTextFormat(format);
    m_pTextField->set_multiline(multiline);
    m_pTextField->set_wordWrap(wordWrap);
    m_pTextField->set_border(false);
    // A positive width turns autoSize off so the width is kept; a width of 0 leaves the LEFT
    // autoSize from the constructor.
    if (width > 0) {
        m_pTextField->set_autoSize(TextFieldAutoSize::NONE);
        m_pTextField->set_width(width);
    }
    if (height > 0) m_pTextField->set_height(height);

    // This redraws, so the picture is drawn once with the format above already applied.
    setText(plain);

    // Only real moves go through the setters: they mark the sprite as placed by code, and a new
    // field at 0, 0 must stay free for a timeline to place.
    if (x != 0) set_x(x);
    if (y != 0) set_y(y);
}

// Passing redraw false lets several changes be made before a single redrawFlattenedMovieclip.
void TextField::setText(const std::string& text, bool redraw) {
    if (!m_pTextField) return;
    m_pTextField->set_text(text);
    if (redraw) redrawFlattenedMovieclip();
}

std::string TextField::set_text(const std::string& text) {
    setText(text);
    // Returns what the inner field reports after the set, not the argument.
    return get_text();
}

// Each call either reuses the cleared picture from reusablePicture or drops the shown bitmap, so a
// stale picture is never left showing.
void TextField::redrawFlattenedMovieclip() {
    std::shared_ptr<display::BitmapData> picture = reusablePicture();
    if (!picture) {
        if (m_pTextBitmap && m_pTextBitmap->parent() == this) removeChild(m_pTextBitmap);
        m_pTextBitmap = nullptr;
    }
    // Cleared before rendering, so it records only what this redraw writes.
    m_drawn = {};
    if (!m_pTextField) return;
    const double width = m_pTextField->width();
    const double textHeight = m_pTextField->textHeight();
    // The negated tests also reject NaN sizes. A width of 0.6 floors to 0, so nothing is shown.
    if (!(m_pTextField->height() > 0) || !(std::floor(width) >= 1) || !(std::floor(textHeight) >= 1)) {
        if (m_pTextBitmap && m_pTextBitmap->parent() == this) removeChild(m_pTextBitmap);
        m_pTextBitmap = nullptr;
        return;
    }

    // The text is drawn 2 pixels down inside the field, so a picture only textHeight high would
    // cut off the bottom of the last line (descenders); it gets the gutters as well.
    const double side = display::BitmapData::MAX_SIDE + 1.0; // beyond the cap: refused with a trace
    // For example, a width of 120.7 and a textHeight of 18.4 give a picture 120 wide and 18 plus
    // twice kGutter high.
    const int pictureWidth = static_cast<int>(std::min(std::floor(width), side));
    const int pictureHeight =
        static_cast<int>(std::min(std::floor(textHeight) + 2 * platform::text::TextLayout::kGutter, side));
    // A reused picture of the wrong size is thrown away. The bitmap is known to exist here because
    // the picture came from it.
    if (picture && (picture->width() != pictureWidth || picture->height() != pictureHeight)) {
        if (m_pTextBitmap->parent() == this) removeChild(m_pTextBitmap);
        m_pTextBitmap = nullptr;
        picture = nullptr;
    }
    if (!picture) {
        picture = std::make_shared<display::BitmapData>(pictureWidth, pictureHeight, true, 0x00000000);
        // When no valid picture can be made, nothing is shown: any old bitmap was already dropped
        // above.
        if (!picture->valid()) return;
    }
    // Drawn straight into the picture (what BitmapData::draw of the field would give, without a
    // second full-size raster), remembering where, so the next text clears only that.
    platform::text::RasterParams params;
    // The renderer fills m_drawn with the pixels it touches, which the next reusablePicture
    // clears.
    params.touched = &m_drawn;
    m_pTextField->renderTo(
        {reinterpret_cast<std::uint8_t*>(picture->data()), picture->width(), picture->height(), picture->stride()},
        params);
    // The pixels were written through data() directly, so the bitmap data is told they changed.
    picture->markChanged();

    // The Bitmap is created and added once. Later redraws that reuse its picture keep the same
    // child and only refresh its smoothing.
    if (!m_pTextBitmap) {
        m_pTextBitmap = std::make_shared<display::Bitmap>(picture, display::PixelSnapping::AUTO, m_bSmoothing);
        addChild(m_pTextBitmap);
    } else {
        m_pTextBitmap->set_smoothing(m_bSmoothing);
    }
    // The inner field's filters are copied onto the bitmap on every redraw, so filter changes show
    // from the next one.
    m_pTextBitmap->set_filters(m_pTextField->filtersView());
}

std::shared_ptr<display::BitmapData> TextField::reusablePicture() {
    // Only a picture nobody else holds is drawn over: one handed out keeps what it showed.
    if (!m_pTextBitmap || m_pTextBitmap->parent() != this || m_pTextBitmap.use_count() > 2) return nullptr;
    const std::shared_ptr<display::BitmapData>& picture = m_pTextBitmap->bitmapData();
    if (!picture || picture.use_count() > 1 || !picture->valid()) return nullptr;
    // The last drawn box is clamped to the picture. An empty box (x0 not below x1) clears nothing.
    const int x0 = std::max(m_drawn.x0, 0), x1 = std::min(m_drawn.x1, picture->width());
    const int y0 = std::max(m_drawn.y0, 0), y1 = std::min(m_drawn.y1, picture->height());
    // Each row of the box is set to 0, which is fully transparent, leaving the rest of the picture
    // as it was.
    for (int y = y0; y < y1 && x0 < x1; ++y)
        std::fill_n(picture->data() + std::size_t(y) * std::size_t(picture->width()) + std::size_t(x0),
                    std::size_t(x1 - x0), 0u);
    return picture;
}

// The accessors from here on forward to the inner field. After destructor, setters do nothing and
// getters return 0, false, empty, a default format or NONE.
void TextField::set_textColor(std::uint32_t rgb) {
    if (m_pTextField) m_pTextField->set_textColor(rgb);
}

std::uint32_t TextField::get_textColor() const { return m_pTextField ? m_pTextField->textColor() : 0; }

void TextField::set_selectable(bool v) {
    if (m_pTextField) m_pTextField->set_selectable(v);
}

bool TextField::get_selectable() const { return m_pTextField && m_pTextField->selectable(); }

int TextField::get_numLines() const { return m_pTextField ? m_pTextField->numLines() : 0; }

void TextField::set_maxChars(int v) {
    if (m_pTextField) m_pTextField->set_maxChars(v);
}

int TextField::get_maxChars() const { return m_pTextField ? m_pTextField->maxChars() : 0; }

void TextField::set_htmlText(const std::string& html) {
    if (m_pTextField) m_pTextField->set_htmlText(html);
}

std::string TextField::get_htmlText() const { return m_pTextField ? m_pTextField->htmlText() : std::string(); }

void TextField::set_embedFonts(bool v) {
    if (m_pTextField) m_pTextField->set_embedFonts(v);
}

bool TextField::get_embedFonts() const { return m_pTextField && m_pTextField->embedFonts(); }

void TextField::set_backgroundColor(std::uint32_t rgb) {
    if (m_pTextField) m_pTextField->set_backgroundColor(rgb);
}

std::uint32_t TextField::get_backgroundColor() const { return m_pTextField ? m_pTextField->backgroundColor() : 0; }

void TextField::set_background(bool v) {
    if (m_pTextField) m_pTextField->set_background(v);
}

bool TextField::get_background() const { return m_pTextField && m_pTextField->background(); }

void TextField::set_border(bool v) {
    if (m_pTextField) m_pTextField->set_border(v);
}

bool TextField::get_border() const { return m_pTextField && m_pTextField->border(); }

void TextField::set_borderColor(std::uint32_t rgb) {
    if (m_pTextField) m_pTextField->set_borderColor(rgb);
}

std::uint32_t TextField::get_borderColor() const { return m_pTextField ? m_pTextField->borderColor() : 0; }

void TextField::set_wordWrap(bool v) {
    if (m_pTextField) m_pTextField->set_wordWrap(v);
}

bool TextField::get_wordWrap() const { return m_pTextField && m_pTextField->wordWrap(); }

void TextField::set_multiline(bool v) {
    if (m_pTextField) m_pTextField->set_multiline(v);
}

bool TextField::get_multiline() const { return m_pTextField && m_pTextField->multiline(); }

// Only a named font is looked up. The resolved format is returned even when there is no inner
// field to take it.
TextFormat TextField::set_defaultTextFormat(TextFormat format) {
    if (format.font) {
        if (const auto font = findFont(format.font)) {
            format.font = font->fontName();
        } else {
            traceFontNotFound(format.font);
        }
    }
    if (m_pTextField) m_pTextField->set_defaultTextFormat(format);
    return format;
}

TextFormat TextField::get_defaultTextFormat() const {
    return m_pTextField ? m_pTextField->defaultTextFormat() : TextFormat();
}

void TextField::set_autoSize(TextFieldAutoSize mode) {
    if (m_pTextField) m_pTextField->set_autoSize(mode);
}

TextFieldAutoSize TextField::get_autoSize() const {
    return m_pTextField ? m_pTextField->autoSize() : TextFieldAutoSize::NONE;
}

double TextField::get_textHeight() const { return m_pTextField ? m_pTextField->textHeight() : 0; }

double TextField::get_textWidth() const { return m_pTextField ? m_pTextField->textWidth() : 0; }

std::string TextField::get_text() const { return m_pTextField ? m_pTextField->text() : std::string(); }

// autoSize is turned off first; otherwise the field would size itself to the text and not keep
// this width.
void TextField::set_width(double w) {
    if (!m_pTextField) return;
    m_pTextField->set_autoSize(TextFieldAutoSize::NONE);
    m_pTextField->set_width(w);
}

void TextField::set_height(double h) {
    if (m_pTextField) m_pTextField->set_height(h);
}

double TextField::get_width() const { return m_pTextField ? m_pTextField->width() : 0; }

double TextField::get_height() const { return m_pTextField ? m_pTextField->height() : 0; }

void TextField::set_filters(const filters::FilterList& list) {
    if (m_pTextField) m_pTextField->set_filters(list);
}

filters::FilterList TextField::get_filters() const {
    return m_pTextField ? m_pTextField->filters() : filters::FilterList();
}

void TextField::showTextBoundaries() {
    // Clearing first keeps repeated calls from stacking fills. The rectangle uses the field's box,
    // not the picture's bounds.
    graphics().clear();
    graphics().beginFill(0xFF0000);
    graphics().drawRect(0, 0, get_width(), get_height());
    graphics().endFill();
}

// With n = 5, an x of 100 becomes 105 and a width of 200 becomes 190.
void TextField::addBorders(double n) {
    if (!m_pTextField) return;
    set_x(x() + n);
    m_pTextField->set_width(m_pTextField->width() - 2 * n);
}

void TextField::setSmoothing(bool smoothing) {
    // Stored so that a bitmap created by a later redraw gets the same smoothing.
    m_bSmoothing = smoothing;
    if (m_pTextBitmap) m_pTextBitmap->set_smoothing(smoothing);
}

void TextField::destructor() {
    // The bitmap is detached only while it is still this sprite's child.
    if (m_pTextBitmap && m_pTextBitmap->parent() == this) removeChild(m_pTextBitmap);
    m_pTextBitmap = nullptr;
    m_pTextField = nullptr;
}

} // namespace flash::text
