#pragma once
#include "platform/flash/display/BlendMode.h"
#include "platform/flash/geom/ColorTransform.h"
#include "platform/flash/geom/Matrix.h"
#include "platform/flash/geom/Rectangle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace flash::filters {
class BitmapFilter;
}

namespace flash::display {

class DisplayObject;

// A rectangle of pixels, stored premultiplied ARGB32 in native byte order (cairo's ARGB32),
// rows packed (stride = width * 4). The pixel accessors speak straight (not premultiplied) ARGB.
class BitmapData {
public:
    static constexpr int MAX_SIDE = 16384;
    static constexpr int64_t MAX_PIXELS = int64_t(8192) * 8192;

    // A size that is not positive or beyond the caps gives an empty bitmap (0 x 0) and a trace.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool transparent() const { return m_transparent; }
    bool valid() const { return m_width > 0 && m_height > 0; }
    geom::Rectangle rect() const { return {0, 0, double(m_width), double(m_height)}; }
    size_t byteSize() const { return m_pixels.size() * 4; }

    uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    uint32_t getPixel32(int x, int y) const;
    void setPixel(int x, int y, uint32_t rgb) { setPixel32(x, y, 0xFF000000 | rgb); }
    void setPixel32(int x, int y, uint32_t argb);
    // Writes rows of straight ARGB into the rectangle (clipped to the bitmap).
    void setPixels(const geom::Rectangle& rect, const uint32_t* argb);
    // Writes rows that are already premultiplied, as decoders produce them.
    void setPremultipliedPixels(const geom::Rectangle& rect, const uint32_t* premultiplied);
    void fillRect(const geom::Rectangle& rect, uint32_t argb);
    // Straight ARGB copy of a rectangle (clipped), row by row.
    std::vector<uint32_t> getPixels(const geom::Rectangle& rect) const;

    // Renders a display object (its subtree) into this bitmap.
    void draw(const DisplayObject& source, const geom::Matrix* matrix = nullptr,
              const geom::ColorTransform* colorTransform = nullptr, BlendMode blendMode = BlendMode::NORMAL,
              const geom::Rectangle* clipRect = nullptr, bool smoothing = false);
    void draw(const BitmapData& source, const geom::Matrix* matrix = nullptr,
              const geom::ColorTransform* colorTransform = nullptr, BlendMode blendMode = BlendMode::NORMAL,
              const geom::Rectangle* clipRect = nullptr, bool smoothing = false);
    void applyFilter(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
                     const filters::BitmapFilter& filter);
    void copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint);
    void colorTransform(const geom::Rectangle& rect, const geom::ColorTransform& ct);
    std::shared_ptr<BitmapData> clone() const;

    // Frees the pixels; the bitmap is empty afterwards.
    void dispose();

    uint32_t* data() { return m_pixels.data(); }
    const uint32_t* data() const { return m_pixels.data(); }
    int stride() const { return m_width * 4; }
    // Changes with every write; render caches compare it.
    uint64_t version() const { return m_version; }
    void markChanged();

    static uint32_t premultiply(uint32_t argb);
    static uint32_t unpremultiply(uint32_t pargb);

private:
    int m_width = 0, m_height = 0;
    bool m_transparent = true;
    std::vector<uint32_t> m_pixels;
    uint64_t m_version;
};

} // namespace flash::display
