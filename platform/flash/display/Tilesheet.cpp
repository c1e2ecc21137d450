#include "platform/flash/display/Tilesheet.h"

namespace flash::display {

// The two lists grow together, so the returned index reads back both; the third rect added gets id
// 2.
int Tilesheet::addTileRect(const geom::Rectangle& rect, const geom::Point& centre) {
    m_rects.push_back(rect);
    m_centres.push_back(centre);
    return static_cast<int>(m_rects.size()) - 1;
}

// The base of 3 covers x, y and the tile id. Scale, rotation and alpha add one value each and RGB
// adds three, so all four give 9. The blend flags leave the stride unchanged.
int Tilesheet::stride(int flags) {
    int n = 3;
    if (flags & TILE_SCALE) n += 1;
    if (flags & TILE_ROTATION) n += 1;
    if (flags & TILE_RGB) n += 3;
    if (flags & TILE_ALPHA) n += 1;
    return n;
}

} // namespace flash::display
