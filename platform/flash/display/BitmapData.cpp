/*
 * Implements BitmapData's pixel store. Colours are kept premultiplied and converted to and from
 * straight ARGB at the accessors. Each write takes a new version from one process-wide atomic
 * counter, so versions differ across bitmaps. Rectangles pass through clip, which turns them into
 * half-open integer ranges inside the bitmap, so out-of-range parts are skipped. Opaque bitmaps
 * get alpha forced to 255 on writes, except in setPremultipliedPixels, which copies values as
 * given.
 */
#include "platform/flash/display/BitmapData.h"

#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace flash::display {
namespace {
std::atomic<uint64_t> g_nextVersion{1};

// Half-open pixel range [x0, x1) by [y0, y1); empty when either side has no extent.
struct IRect {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Floors each edge and clamps it to 0..size, taking NaN as 0. A rectangle at x -2.5 with width 10
// on a 5-wide bitmap gives x0 = floor(-2.5) = -3, clamped to 0, and x1 = floor(7.5) = 7, clamped
// to 5.
IRect clip(const geom::Rectangle& r, int w, int h) {
    auto conv = [](double v, int hi) {
        if (std::isnan(v)) return 0;
        return static_cast<int>(std::clamp(std::floor(v), 0.0, double(hi)));
    };
    return {conv(r.x, w), conv(r.y, h), conv(r.x + r.width, w), conv(r.y + r.height, h)};
}
} // namespace

uint32_t BitmapData::premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    // Opaque and fully transparent pixels skip the arithmetic, and zero alpha drops the colour.
    // For 0x80FF0000, red becomes (255 * 128 + 127) / 255 = 128, giving 0x80800000.
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

uint32_t BitmapData::unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    // Rounds to nearest and caps at 255. For 0x80800000, red becomes (128 * 255 + 64) / 128 = 255
    // again.
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : m_transparent(transparent), m_version(g_nextVersion++) {
    // The product is taken in 64 bits so the pixel cap is checked without int overflow. A refused
    // size leaves the bitmap at 0 x 0.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE || int64_t(width) * height > MAX_PIXELS) {
        utils::trace("BitmapData: refused size " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    m_width = width;
    m_height = height;
    // An opaque bitmap takes the fill at full alpha whatever alpha was passed.
    if (!transparent) fillColor |= 0xFF000000;
    m_pixels.assign(size_t(width) * size_t(height), premultiply(fillColor));
}

void BitmapData::markChanged() { m_version = g_nextVersion++; }

uint32_t BitmapData::getPixel32(int x, int y) const {
    // Reads outside the bitmap give 0, and so do all reads after dispose.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return unpremultiply(m_pixels[size_t(y) * size_t(m_width) + size_t(x)]);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    if (!m_transparent) argb |= 0xFF000000;
    m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = premultiply(argb);
    markChanged();
}

void BitmapData::setPixels(const geom::Rectangle& rect, const uint32_t* argb) {
    if (!argb) return;
    const IRect c = clip(rect, m_width, m_height);
    if (c.empty()) return;
    // The source rows are as wide as the requested rectangle, even where it was clipped.
    const int srcW = std::max(0, static_cast<int>(std::floor(rect.width)));
    const int ox = c.x0 - static_cast<int>(std::floor(rect.x)), oy = c.y0 - static_cast<int>(std::floor(rect.y));
    for (int y = c.y0; y < c.y1; ++y) {
        const uint32_t* src = argb + size_t(y - c.y0 + oy) * size_t(srcW) + size_t(ox);
        uint32_t* dst = &m_pixels[size_t(y) * size_t(m_width)];
        for (int x = c.x0; x < c.x1; ++x) {
            uint32_t v = src[x - c.x0];
            if (!m_transparent) v |= 0xFF000000;
            dst[x] = premultiply(v);
        }
    }
    markChanged();
}

void BitmapData::setPremultipliedPixels(const geom::Rectangle& rect, const uint32_t* p) {
    if (!p) return;
    const IRect c = clip(rect, m_width, m_height);
    if (c.empty()) return;
    const int srcW = std::max(0, static_cast<int>(std::floor(rect.width)));
    const int ox = c.x0 - static_cast<int>(std::floor(rect.x)), oy = c.y0 - static_cast<int>(std::floor(rect.y));
    for (int y = c.y0; y < c.y1; ++y) {
        const uint32_t* src = p + size_t(y - c.y0 + oy) * size_t(srcW) + size_t(ox);
        // Rows are copied as given: nothing is premultiplied and no alpha is forced, even on an
        // opaque bitmap.
        std::copy(src, src + (c.x1 - c.x0), &m_pixels[size_t(y) * size_t(m_width) + size_t(c.x0)]);
    }
    markChanged();
}

void BitmapData::fillRect(const geom::Rectangle& rect, uint32_t argb) {
    const IRect c = clip(rect, m_width, m_height);
    if (c.empty()) return;
    if (!m_transparent) argb |= 0xFF000000;
    const uint32_t p = premultiply(argb);
    for (int y = c.y0; y < c.y1; ++y)
        std::fill_n(&m_pixels[size_t(y) * size_t(m_width) + size_t(c.x0)], c.x1 - c.x0, p);
    markChanged();
}

std::vector<uint32_t> BitmapData::getPixels(const geom::Rectangle& rect) const {
    std::vector<uint32_t> out;
    const IRect c = clip(rect, m_width, m_height);
    if (c.empty()) return out;
    out.reserve(size_t(c.x1 - c.x0) * size_t(c.y1 - c.y0));
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x)
            out.push_back(unpremultiply(m_pixels[size_t(y) * size_t(m_width) + size_t(x)]));
    return out;
}

void BitmapData::copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint) {
    const IRect s = clip(sourceRect, source.m_width, source.m_height);
    if (s.empty() || !std::isfinite(destPoint.x) || !std::isfinite(destPoint.y)) return;
    // The first source column and row that survive clipping land on the floored destination point.
    // Target pixels outside this bitmap are skipped one at a time.
    const int dx = static_cast<int>(std::floor(destPoint.x)) - s.x0;
    const int dy = static_cast<int>(std::floor(destPoint.y)) - s.y0;
    // Copy through a temporary so a bitmap can copy onto itself.
    std::vector<uint32_t> rows;
    for (int y = s.y0; y < s.y1; ++y)
        rows.insert(rows.end(), &source.m_pixels[size_t(y) * size_t(source.m_width) + size_t(s.x0)],
                    &source.m_pixels[size_t(y) * size_t(source.m_width) + size_t(s.x1)]);
    const int w = s.x1 - s.x0;
    for (int y = s.y0; y < s.y1; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= m_height) continue;
        for (int x = s.x0; x < s.x1; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= m_width) continue;
            uint32_t v = rows[size_t(y - s.y0) * size_t(w) + size_t(x - s.x0)];
            // Opacity is forced through straight colour, so the channels are rescaled to full
            // alpha instead of keeping their premultiplied values.
            if (!m_transparent) v = premultiply(unpremultiply(v) | 0xFF000000);
            m_pixels[size_t(ty) * size_t(m_width) + size_t(tx)] = v;
        }
    }
    markChanged();
}

void BitmapData::colorTransform(const geom::Rectangle& rect, const geom::ColorTransform& ct) {
    const IRect c = clip(rect, m_width, m_height);
    if (c.empty()) return;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            uint32_t& p = m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
            // The transform works on straight ARGB, so each pixel is unpremultiplied, transformed
            // and premultiplied again.
            uint32_t v = ct.apply(unpremultiply(p));
            if (!m_transparent) v |= 0xFF000000;
            p = premultiply(v);
        }
    markChanged();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    // The constructor refuses a size of 0, so an empty source yields a 1 x 1 bitmap that is
    // disposed at once. The copy gets its own new version.
    auto c = std::make_shared<BitmapData>(std::max(1, m_width), std::max(1, m_height), m_transparent, 0);
    if (valid())
        c->m_pixels = m_pixels;
    else
        c->dispose();
    return c;
}

void BitmapData::dispose() {
    m_pixels.clear();
    // shrink_to_fit asks the vector to release its memory. The zero size then makes every clip
    // empty and every read return 0.
    m_pixels.shrink_to_fit();
    m_width = m_height = 0;
    markChanged();
}

} // namespace flash::display
