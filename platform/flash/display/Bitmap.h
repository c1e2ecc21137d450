/*
 * Declares Bitmap, a display object that shows a shared BitmapData with snapping and smoothing
 * settings. Several Bitmaps may hold the same BitmapData through the shared pointer, and its size
 * alone sets their bounds and hit area. set_bitmapData and set_smoothing mark the content changed;
 * set_pixelSnapping only stores its value.
 */
#pragma once
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/DisplayObject.h"

namespace flash::display {

enum class PixelSnapping { NEVER, AUTO, ALWAYS };

class Bitmap : public DisplayObject {
public:
    // The defaults give a bitmap with no data, which has empty bounds and is never hit.
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::AUTO,
                    bool smoothing = false)
        : m_data(std::move(data)), m_snapping(snapping), m_smoothing(smoothing) {}

    DisplayKind kind() const override { return DisplayKind::Bitmap; }

    const std::shared_ptr<BitmapData>& bitmapData() const { return m_data; }
    void set_bitmapData(std::shared_ptr<BitmapData> d);
    bool smoothing() const { return m_smoothing; }
    void set_smoothing(bool s);
    PixelSnapping pixelSnapping() const { return m_snapping; }
    void set_pixelSnapping(PixelSnapping p) { m_snapping = p; }

    // A bitmap is hit anywhere inside its rectangle, whatever its pixels hold.
    bool hitTestLocal(double lx, double ly, bool shapeFlag) const override;

protected:
    geom::Rectangle ownBoundsIn(const geom::Matrix& m) const override;

private:
    std::shared_ptr<BitmapData> m_data;
    PixelSnapping m_snapping;
    bool m_smoothing;
};

} // namespace flash::display
