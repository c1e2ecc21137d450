/*
 * Decides whether a fill can go through the scratch and, if so, fills it that way. prepare
 * requires an image target, a whole-pixel translation and a clip covering the whole surface. It
 * then finds the target pixels the path can touch, grows the A8 scratch when needed, and maps cr's
 * user space onto the box's corner, copying cr's antialias, tolerance and fill rule. After the
 * caller's path is filled into the scratch, composite paints cr's source through it over just the
 * box and zeroes those rows again. The scratch surface and its context are created and destroyed
 * together.
 */
#include "platform/render/CoverageMask.h"

#include <cmath>
#include <cstring>

namespace platform::render {
namespace {
// Finite, integral and within IntRect::kLimit, so it converts to an int pixel coordinate.
bool wholeNumber(double v) { return std::isfinite(v) && v == std::floor(v) && std::abs(v) <= IntRect::kLimit; }
} // namespace

CoverageMask::~CoverageMask() {
    if (m_cr) cairo_destroy(m_cr);
    if (m_surface) cairo_surface_destroy(m_surface);
}

bool CoverageMask::prepare(cairo_t* cr, double x0, double y0, double x1, double y1, IntRect& box, double& ox,
                           double& oy) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Only a pure translation by whole pixels passes; any scale, shear or fractional offset gives
    // false.
    if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || !wholeNumber(m.x0) || !wholeNumber(m.y0)) return false;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return false;
    ox = m.x0;
    oy = m.y0;
    // A pixel of margin: antialiasing touches only pixels the outline passes through.
    const IntRect shape = IntRect::covering({x0 + ox, y0 + oy, x1 - x0, y1 - y0}).inflate(1, 1, 1, 1);
    // Under a clip that cuts into the surface cairo fills by another route, rounded differently.
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const IntRect surface{0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)};
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    // The clip rectangle is in user space and moved into device space by the offset. Only a single
    // rectangle covering the whole surface counts as no clip.
    const bool whole = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1 &&
                       IntRect::covering({clip->rectangles[0].x + ox, clip->rectangles[0].y + oy,
                                          clip->rectangles[0].width, clip->rectangles[0].height})
                           .contains(surface);
    cairo_rectangle_list_destroy(clip);
    if (!whole) return false;
    box = shape.intersect(surface);
    // True with nothing to fill: the shape lies wholly off the surface.
    if (box.empty()) return true;
    if (box.area() > kMaxArea) return false;
    if (box.width() > m_width || box.height() > m_height) {
        // Grown in steps, so a run of slightly bigger shapes does not remake it each time.
        const int w = std::max(m_width, (box.width() + 63) / 64 * 64);
        const int h = std::max(m_height, (box.height() + 63) / 64 * 64);
        // The rounded size is checked too: a 1000 x 1030 box passes the area test, but its 1024 x
        // 1088 scratch exceeds kMaxArea.
        if (int64_t(w) * h > kMaxArea) return false;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return false;
        }
        cairo_t* c = cairo_create(s);
        if (cairo_status(c) != CAIRO_STATUS_SUCCESS) {
            cairo_destroy(c);
            cairo_surface_destroy(s);
            return false;
        }
        // The old scratch is released only once the new one exists, so a failure above leaves it
        // in use.
        if (m_cr) cairo_destroy(m_cr);
        if (m_surface) cairo_surface_destroy(m_surface);
        m_surface = s;
        m_cr = c;
        m_width = w;
        m_height = h;
    }
    // Coverage is written as opaque alpha; the scratch's pixel (0, 0) is the box's corner.
    cairo_identity_matrix(m_cr);
    // User point x lands at device x + ox, then at scratch column x + ox - box.x0. With ox = 10
    // and box.x0 = 15, user x = 5 is column 0.
    cairo_translate(m_cr, ox - box.x0, oy - box.y0);
    cairo_set_antialias(m_cr, cairo_get_antialias(cr));
    cairo_set_tolerance(m_cr, cairo_get_tolerance(cr));
    cairo_set_fill_rule(m_cr, cairo_get_fill_rule(cr));
    cairo_new_path(m_cr);
    return true;
}

void CoverageMask::composite(cairo_t* cr, const IntRect& box, double ox, double oy) {
    // The box's corner in cr's user space.
    const double x = box.x0 - ox, y = box.y0 - oy;
    cairo_save(cr);
    cairo_new_path(cr);
    // Limits the composite to the box, so the rest of a larger scratch plays no part.
    cairo_rectangle(cr, x, y, box.width(), box.height());
    cairo_clip(cr);
    cairo_mask_surface(cr, m_surface, x, y);
    cairo_restore(cr);
    // save and restore do not keep the path, so the rectangle is cleared here and not left on the
    // caller's context.
    cairo_new_path(cr);
    // Back to all zero for the next shape.
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int row = 0; row < box.height(); ++row)
        std::memset(data + size_t(row) * size_t(stride), 0, size_t(box.width()));
    cairo_surface_mark_dirty_rectangle(m_surface, 0, 0, box.width(), box.height());
}

} // namespace platform::render
