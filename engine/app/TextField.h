#pragma once
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/filters/BitmapFilter.h"
#include "platform/flash/text/TextFieldAutoSize.h"
#include "platform/flash/text/TextField_original.h"
#include "platform/flash/text/TextFormat.h"
#include "platform/text/TextRasterizer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The one flash:: name outside platform/flash/: the game replaces the platform's text field under its
// own name, flash::text::TextField (the platform's own field is TextField_original).
namespace flash::text {

class Font;

// The game's text field: a sprite around a framework text field that is never on the display list.
// Each redraw flattens that inner field into a new bitmap, the sprite's only child, so text scales
// and blends like any other picture of the game and costs nothing per frame.
//
// The property setters only pass their value on: what is shown changes at the next setText (or
// redrawFlattenedMovieclip). Fonts are TrueType files "assets/fonts/<name>.ttf" of the asset
// library, used under their family names.
class TextField : public display::Sprite, public corecode::IReflect {
    CORECODE_REFLECT
public:
    TextField();

    std::string m_szFontName;
    std::shared_ptr<TextField_original> m_pTextField; // null after destructor()
    std::shared_ptr<display::Bitmap> m_pTextBitmap;   // the picture shown; null when nothing is
    bool m_bSmoothing = true;

    // Rasterises the inner field into a transparent bitmap as wide as the field and as high as its
    // text, and shows it. A field or text of no size shows nothing. The bitmap of the last text is
    // drawn over when it has the same size and nothing else holds it or its display object.
    virtual void redrawFlattenedMovieclip();

    virtual void set_textColor(std::uint32_t rgb);
    virtual std::uint32_t get_textColor() const;
    virtual void set_selectable(bool v);
    virtual bool get_selectable() const;
    virtual int get_numLines() const;
    virtual void set_maxChars(int v);
    virtual int get_maxChars() const;
    virtual void set_htmlText(const std::string& html);
    virtual std::string get_htmlText() const;
    virtual void set_embedFonts(bool v);
    virtual bool get_embedFonts() const;
    virtual void set_backgroundColor(std::uint32_t rgb);
    virtual std::uint32_t get_backgroundColor() const;
    virtual void set_background(bool v);
    virtual bool get_background() const;
    virtual void set_border(bool v);
    virtual bool get_border() const;
    virtual void set_borderColor(std::uint32_t rgb);
    virtual std::uint32_t get_borderColor() const;
    virtual void set_wordWrap(bool v);
    virtual bool get_wordWrap() const;
    virtual void set_multiline(bool v);
    virtual bool get_multiline() const;
    // A format naming a font file ("hinttext1") gets that font's family name; a name with no file
    // under "assets/fonts/" is traced and passed on as it is. Returns the format as passed on.
    virtual TextFormat set_defaultTextFormat(TextFormat format);
    virtual TextFormat get_defaultTextFormat() const;
    virtual void set_autoSize(TextFieldAutoSize mode);
    virtual TextFieldAutoSize get_autoSize() const;
    virtual double get_textHeight() const;
    virtual double get_textWidth() const;
    virtual std::string get_text() const;
    // setText with a redraw; returns the text as the field holds it.
    virtual std::string set_text(const std::string& text);

    // Debugging aid: fills the field's box in red.
    virtual void showTextBoundaries();
    // Moves the sprite right by n and narrows the field by 2n, keeping its text centred on the
    // same spot; no redraw.
    virtual void addBorders(double n);
    virtual void setText(const std::string& text, bool redraw = true);
    virtual void setSmoothing(bool smoothing = false);
    // Sets the field up and draws it once. A null font or text counts as empty text; the font is
    // looked up all the same and a null one is traced as "null". An x or y of 0 leaves that
    // coordinate alone (so a new field is still free for a timeline to place).
    virtual void init(int x, int y, const std::optional<std::string>& text = std::string(),
                      const std::optional<std::string>& fontName = std::string(), double size = 20,
                      std::uint32_t colour = 0xFFFFFF, const std::string& align = "left", bool multiline = false,
                      bool wordWrap = false, int width = 0, int height = 0);
    // Drops the picture and the inner field; further calls do nothing. Safe to call twice.
    virtual void destructor();

    // The size is the inner field's box, not a scale: the sprite's own scale stays 1 and its
    // matrix is not touched. No redraw.
    void set_width(double w) override;
    void set_height(double h) override;
    double get_width() const;
    double get_height() const;
    // Width and height read the field's box (not the bounds of the picture), through any pointer.
    double width() const override { return get_width(); }
    double height() const override { return get_height(); }
    // Filters go to the inner field and show on the picture from the next redraw, whoever sets
    // them (game code or a timeline); the sprite itself is never filtered.
    void set_filters(const filters::FilterList& list) override;
    filters::FilterList get_filters() const;
    filters::FilterList filters() const override { return get_filters(); }

private:
    // The file "assets/fonts/<name>.ttf" of the asset library loaded as a font; null (no trace)
    // when there is no such file.
    static std::shared_ptr<Font> findFont(const std::optional<std::string>& name);
    static void traceFontNotFound(const std::optional<std::string>& name);
    // The picture shown, cleared where the last text was drawn, when it may be drawn over; else null.
    std::shared_ptr<display::BitmapData> reusablePicture();

    platform::text::PixelBox m_drawn; // pixels of the picture the last redraw wrote
};

} // namespace flash::text
