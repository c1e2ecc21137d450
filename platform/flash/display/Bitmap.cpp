/*
 * Implements Bitmap's setters, bounds and hit test. Changing the data or the smoothing bumps the
 * content version, and missing or disposed BitmapData gives empty bounds and no hit.
 */
#include "platform/flash/display/Bitmap.h"

namespace flash::display {

void Bitmap::set_bitmapData(std::shared_ptr<BitmapData> d) {
    m_data = std::move(d);
    markContentChanged();
}

void Bitmap::set_smoothing(bool s) {
    m_smoothing = s;
    markContentChanged();
}

geom::Rectangle Bitmap::ownBoundsIn(const geom::Matrix& m) const {
    if (!m_data || !m_data->valid()) return {};
    return m.transformRect(m_data->rect());
}

bool Bitmap::hitTestLocal(double lx, double ly, bool) const {
    if (!m_data || !m_data->valid()) return false;
    return lx >= 0 && ly >= 0 && lx < m_data->width() && ly < m_data->height();
}

} // namespace flash::display
