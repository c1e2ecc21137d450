/*
 * Draws laid-out text and plain field boxes into a premultiplied ARGB buffer, compositing
 * source-over. Each entry checks its inputs with usable, maps field points to device pixels
 * through x, y and scale, and limits drawing to deviceClip. Colours pass through finalColor while
 * still straight, are premultiplied by CoverageColors and blended one pixel at a time by over.
 * Every pixel write can grow the caller's touched box.
 */
#include "platform/text/TextRasterizer.h"

#include "platform/flash/geom/ColorTransform.h"
#include "platform/text/GlyphCache.h"

#include <algorithm>
#include <cmath>

namespace platform::text {

namespace {

struct Clip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Clamping to plus or minus 1e9 keeps the int conversion from overflowing; NaN fails the first
// test and becomes the lower bound.
int toPixel(double v) {
    if (!(v > -1e9)) return -1000000000;
    if (!(v < 1e9)) return 1000000000;
    return static_cast<int>(std::lround(v));
}

// Example: x 10.4, scale 2 and clipWidth 100 allow columns 10 up to, but not including, 210, cut
// to the buffer width; a negative clip size leaves that axis at the buffer's full extent.
Clip deviceClip(const PixelTarget& t, const RasterParams& p) {
    Clip c{0, 0, t.width, t.height};
    if (p.clipWidth >= 0) {
        c.x0 = std::max(c.x0, toPixel(p.x));
        c.x1 = std::min(c.x1, toPixel(p.x + p.clipWidth * p.scale));
    }
    if (p.clipHeight >= 0) {
        c.y0 = std::max(c.y0, toPixel(p.y));
        c.y1 = std::min(c.y1, toPixel(p.y + p.clipHeight * p.scale));
    }
    return c;
}

bool usable(const PixelTarget& t, const RasterParams& p) {
    return t.data && t.width > 0 && t.height > 0 && t.stride >= t.width * 4 && std::isfinite(p.x) &&
           std::isfinite(p.y) && std::isfinite(p.scale) && p.scale > 0 && p.alpha > 0;
}

// Rounded a * b / 255 without a division: adding t >> 8 corrects the divide by 256. Example: 255 *
// 255 + 128 = 65153, plus 254, shifted right by 8 gives 255.
inline std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// The colour to draw after the colour transform and alpha, still straight (not premultiplied).
std::uint32_t finalColor(std::uint32_t argb, const RasterParams& p) {
    if (p.colorTransform) argb = p.colorTransform->apply(argb);
    if (p.alpha < 1) {
        // Only the alpha byte is scaled: 0xFF at alpha 0.5 becomes 128.
        const auto a = static_cast<std::uint32_t>(std::lround((argb >> 24) * std::clamp(p.alpha, 0.0, 1.0)));
        argb = (argb & 0xFFFFFF) | (a << 24);
    }
    return argb;
}

inline std::uint32_t* row(const PixelTarget& t, int y) {
    return reinterpret_cast<std::uint32_t*>(t.data + static_cast<std::ptrdiff_t>(y) * t.stride);
}

// Source-over of a premultiplied pixel; two channels at a time.
inline void over(std::uint32_t& dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    // Over a fully transparent (zero) pixel the blend would add nothing, so the source is copied
    // as is.
    if (a == 255 || dst == 0) {
        dst = src;
        return;
    }
    const std::uint32_t inv = 255 - a;
    // Red and blue share one word in separate 16-bit lanes, so one multiply scales both; each
    // product stays under 65536 and gets the same rounding as mul255. Alpha and green get the same
    // treatment from the upper bytes, masked in place rather than shifted back.
    std::uint32_t rb = (dst & 0x00FF00FFu) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    // A premultiplied source channel is at most a, and a scaled destination channel is at most 255
    // - a, so no sum carries into the next byte.
    dst = src + rb + ag;
}

// A straight colour premultiplied at every coverage, so drawing a glyph pixel is one lookup and one blend.
struct CoverageColors {
    std::uint32_t at[256];

    // Example: 0x80FF0000 at coverage 255 gives alpha 128 and red 128, so 0x80800000; entry 0 is
    // always 0.
    explicit CoverageColors(std::uint32_t argb) {
        const std::uint32_t alpha = argb >> 24, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        for (std::uint32_t cov = 0; cov < 256; ++cov) {
            const std::uint32_t a = mul255(alpha, cov);
            at[cov] = (a << 24) | (mul255(r, a) << 16) | (mul255(g, a) << 8) | mul255(b, a);
        }
    }
};

// A rectangle that is empty after clipping, or a zero alpha, draws nothing and leaves touched
// unchanged.
void fillDevice(const PixelTarget& t, const Clip& clip, int x0, int y0, int x1, int y1, std::uint32_t argb,
                PixelBox* touched) {
    x0 = std::max(x0, clip.x0);
    y0 = std::max(y0, clip.y0);
    x1 = std::min(x1, clip.x1);
    y1 = std::min(y1, clip.y1);
    if (x1 <= x0 || y1 <= y0 || (argb >> 24) == 0) return;
    if (touched) *touched = touched->united({x0, y0, x1, y1});
    const std::uint32_t src = CoverageColors(argb).at[255];
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* p = row(t, y);
        for (int x = x0; x < x1; ++x) over(p[x], src);
    }
}

} // namespace

void TextRasterizer::drawText(const TextLayout& layout, const PixelTarget& target, const RasterParams& params) {
    if (!usable(target, params)) return;
    const Clip clip = deviceClip(target, params);
    if (clip.empty()) return;
    GlyphCache& cache = GlyphCache::instance();
    const double s = params.scale;

    // The start value has a non-zero top byte, so the first glyph with an 0xRRGGBB colour builds
    // the table; later glyphs rebuild it only when the colour changes.
    std::uint32_t lastColor = 0xFFFFFFFFu;
    CoverageColors colors(0);
    const auto drawGlyph = [&](const PlacedGlyph& g) {
        if (g.font >= layout.fonts().size()) return;
        if (g.color != lastColor) {
            lastColor = g.color;
            colors = CoverageColors(finalColor(0xFF000000u | g.color, params));
        }
        // This is zero only when the final alpha is zero, and then every entry is zero.
        if (colors.at[255] == 0) return;
        const double gx = params.x + g.x * s;
        const double gy = params.y + g.y * s;
        if (!(std::fabs(gx) < 1e9 && std::fabs(gy) < 1e9)) return;
        // Quarter-pixel horizontal positions keep spacing even; the baseline sits on a pixel row.
        double whole = std::floor(gx);
        // Rounding can give kSubpixelSteps itself (a fraction of 0.9 in quarter steps gives 3.6,
        // rounded to 4); that step is carried into the whole pixel as step 0.
        int sub = static_cast<int>(std::lround((gx - whole) * GlyphCache::kSubpixelSteps));
        if (sub == GlyphCache::kSubpixelSteps) {
            sub = 0;
            whole += 1;
        }
        const int baseline = static_cast<int>(std::lround(gy));
        // Skip glyphs far outside before rendering them.
        const double em = g.size * s;
        // A glyph is taken to reach at most two ems left of, above and below its origin, and three
        // ems to its right.
        if (whole - 2 * em > clip.x1 || whole + 3 * em < clip.x0 || baseline - 2 * em > clip.y1 ||
            baseline + 2 * em < clip.y0) {
            return;
        }
        const GlyphBitmap* bm = cache.get(*layout.fonts()[g.font], g.glyph, em, sub, g.flags);
        if (!bm) return;
        const int left = static_cast<int>(whole) + bm->left;
        const int top = baseline - bm->top;
        const int x0 = std::max(left, clip.x0), x1 = std::min(left + bm->width, clip.x1);
        const int y0 = std::max(top, clip.y0), y1 = std::min(top + bm->height, clip.y1);
        if (params.touched) *params.touched = params.touched->united({x0, y0, x1, y1});
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* cov = bm->coverage.data() + static_cast<std::size_t>(y - top) * bm->width;
            std::uint32_t* p = row(target, y);
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t c = cov[x - left];
                if (c) over(p[x], colors.at[c]);
            }
        }
    };

    // Lines lie top to bottom: only those near the clip's rows are visited, so drawing a band of a
    // long text costs that band, not the whole text. A glyph may reach past its line's box (the
    // glyph test above allows two ems), so every line gets twice the tallest line's height of room.
    const auto& lines = layout.lines();
    const auto& glyphs = layout.glyphs();
    bool linesCoverGlyphs = true;
    std::size_t counted = 0;
    double tallest = 0;
    for (const TextLine& l : lines) {
        // Banding is used only when the lines hold consecutive glyph ranges that together cover
        // every glyph; otherwise all glyphs are drawn and culled one by one.
        linesCoverGlyphs = linesCoverGlyphs && l.firstGlyph == counted;
        counted += l.glyphCount;
        tallest = std::max(tallest, l.height());
    }
    if (!linesCoverGlyphs || counted != glyphs.size() || !std::isfinite(tallest)) {
        for (const PlacedGlyph& g : glyphs) drawGlyph(g);
    } else {
        const double room = 2 * tallest * s;
        // partition_point relies on the lines being ordered top to bottom: it skips the lines that
        // end more than room above the clip.
        const auto first = std::partition_point(lines.begin(), lines.end(), [&](const TextLine& l) {
            return params.y + (l.top + l.height()) * s + room < clip.y0;
        });
        for (auto it = first; it != lines.end() && params.y + it->top * s - room <= clip.y1; ++it)
            for (std::size_t i = it->firstGlyph; i < it->firstGlyph + it->glyphCount; ++i) drawGlyph(glyphs[i]);
    }

    for (const Underline& u : layout.underlines()) {
        const int thickness = std::max(1, static_cast<int>(std::lround(u.thickness * s)));
        const int y0 = toPixel(params.y + u.y * s);
        fillDevice(target, clip, toPixel(params.x + u.x0 * s), y0, toPixel(params.x + u.x1 * s), y0 + thickness,
                   finalColor(0xFF000000u | u.color, params), params.touched);
    }
}

void TextRasterizer::fillRect(const PixelTarget& target, const RasterParams& params, double x0, double y0, double x1,
                              double y1, std::uint32_t argb) {
    if (!usable(target, params)) return;
    const double s = params.scale;
    fillDevice(target, deviceClip(target, params), toPixel(params.x + x0 * s), toPixel(params.y + y0 * s),
               toPixel(params.x + x1 * s), toPixel(params.y + y1 * s), finalColor(argb, params), params.touched);
}

void TextRasterizer::strokeBox(const PixelTarget& target, const RasterParams& params, double width, double height,
                               std::uint32_t argb) {
    if (!usable(target, params)) return;
    const double s = params.scale;
    const Clip clip = deviceClip(target, params);
    const std::uint32_t c = finalColor(argb, params);
    const int l = toPixel(params.x), t = toPixel(params.y);
    const int r = toPixel(params.x + width * s), b = toPixel(params.y + height * s);
    // A box that rounds to less than one pixel wide or tall draws nothing.
    if (r - l < 1 || b - t < 1) return;
    fillDevice(target, clip, l, t, r, t + 1, c, params.touched);         // top
    fillDevice(target, clip, l, b - 1, r, b, c, params.touched);         // bottom
    // The sides leave out the top and bottom rows, so a translucent colour is not blended twice at
    // the corners.
    fillDevice(target, clip, l, t + 1, l + 1, b - 1, c, params.touched); // left
    fillDevice(target, clip, r - 1, t + 1, r, b - 1, c, params.touched); // right
}

} // namespace platform::text
