#pragma once
#include "platform/render/IntRect.h"

#include <cairo.h>

namespace platform::render {

// A scratch A8 surface that takes the coverage of one path at a time. Cairo fills a translucent
// colour with one small composite per row of the shape; filling the coverage here (opaque, which
// cairo writes directly) and compositing the colour through it once gives the same pixels, several
// times faster. Used for one fill at a time; the scratch is left all zero after each use.
class CoverageMask {
public:
    CoverageMask() = default;
    ~CoverageMask();
    CoverageMask(const CoverageMask&) = delete;
    CoverageMask& operator=(const CoverageMask&) = delete;

    // Fills the path that emit(scratchContext) adds, given in cr's user space and lying within
    // [x0, x1] x [y0, y1] there, with cr's current source and operator. False (nothing drawn) when
    // cr's matrix is not a whole-pixel translation, a clip cuts into its surface or the shape is
    // too big for the scratch: the caller fills it itself.
    template <class Emit>
    bool fill(cairo_t* cr, double x0, double y0, double x1, double y1, Emit&& emit) {
        IntRect box;
        double ox = 0, oy = 0;
        if (!prepare(cr, x0, y0, x1, y1, box, ox, oy)) return false;
        if (box.empty()) return true; // wholly clipped away
        emit(m_cr);
        cairo_fill(m_cr);
        composite(cr, box, ox, oy);
        return true;
    }

    // Largest scratch, in pixels; bigger shapes are filled directly.
    static constexpr int64_t kMaxArea = int64_t(1024) * 1024;

private:
    // Decides whether the mask applies and readies the scratch for box (target surface pixels).
    bool prepare(cairo_t* cr, double x0, double y0, double x1, double y1, IntRect& box, double& ox, double& oy);
    void composite(cairo_t* cr, const IntRect& box, double ox, double oy);

    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    int m_width = 0, m_height = 0;
};

} // namespace platform::render
