#pragma once
#include "platform/flash/geom/Point.h"
#include "platform/flash/geom/Rectangle.h"

#include <memory>
#include <vector>

namespace flash::display {

class BitmapData;

// One image cut into tiles, each with a centre point, for Graphics::drawTiles.
// Data per tile: x, y, tile id, then, as the flags select, scale (TILE_SCALE), rotation in radians
// (TILE_ROTATION), red, green, blue multipliers (TILE_RGB), alpha (TILE_ALPHA).
class Tilesheet {
public:
    static constexpr int TILE_SCALE = 0x0001;
    static constexpr int TILE_ROTATION = 0x0002;
    static constexpr int TILE_RGB = 0x0004;
    static constexpr int TILE_ALPHA = 0x0008;
    static constexpr int TILE_BLEND_NORMAL = 0x00000000;
    static constexpr int TILE_BLEND_ADD = 0x00010000;

    explicit Tilesheet(std::shared_ptr<BitmapData> image) : m_image(std::move(image)) {}

    int addTileRect(const geom::Rectangle& rect, const geom::Point& centre = {});
    int tileCount() const { return static_cast<int>(m_rects.size()); }
    const geom::Rectangle& tileRect(int id) const { return m_rects[static_cast<size_t>(id)]; }
    const geom::Point& tileCentre(int id) const { return m_centres[static_cast<size_t>(id)]; }
    const std::shared_ptr<BitmapData>& image() const { return m_image; }

    // Number of values per tile for the given flags.
    static int stride(int flags);

private:
    std::shared_ptr<BitmapData> m_image;
    std::vector<geom::Rectangle> m_rects;
    std::vector<geom::Point> m_centres;
};

} // namespace flash::display
