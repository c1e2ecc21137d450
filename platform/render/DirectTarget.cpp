/*
 * Decides whether a context's drawing can be done by writing its target pixels. If so, attach
 * records the buffer, the whole-pixel shift from device space and the clip as whole-pixel
 * rectangles cut to the surface. blit composites all or part of an image at a device position with
 * the context's operator. With ARGB32 at full alpha under OVER and fast kernels, it uses row loops
 * guided by the image's block map; otherwise it uses pixman. fillSolid fills a rectangle with one
 * premultiplied colour. Writes are bracketed by begin and end and limited to the recorded clips.
 */
#include "platform/render/DirectTarget.h"

#include "platform/render/BlockOccupancy.h"
#include "platform/render/OverKernels.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::render {

bool DirectTarget::attach(cairo_t* cr) {
    const cairo_operator_t op = cairo_get_operator(cr);
    // Any other operator is left to cairo.
    if (op != CAIRO_OPERATOR_OVER && op != CAIRO_OPERATOR_ADD) return false;
    // The group target, so drawing inside a pushed group lands on the group's surface.
    cairo_surface_t* s = cairo_get_group_target(cr);
    if (!s || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return false;
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(s, &ox, &oy);
    // The surface's device offset is part of the shift: ctm.x0 = 3 on a surface offset by -10
    // gives tx = -7.
    const double tx = ctm.x0 + ox, ty = ctm.y0 + oy;
    // A NaN translation also fails here, since NaN never equals its floor.
    if (ctm.xx != 1 || ctm.yy != 1 || ctm.xy != 0 || ctm.yx != 0 || tx != std::floor(tx) || ty != std::floor(ty) ||
        std::abs(tx) > IntRect::kLimit || std::abs(ty) > IntRect::kLimit)
        return false;
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    bool ok = list->status == CAIRO_STATUS_SUCCESS;
    const IntRect bounds{0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    clips.clear();
    for (int i = 0; ok && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        const double x0 = r.x + tx, y0 = r.y + ty, x1 = x0 + r.width, y1 = y0 + r.height;
        // A clip edge off the pixel grid would need partial coverage, which only cairo does.
        if (x0 != std::floor(x0) || y0 != std::floor(y0) || x1 != std::floor(x1) || y1 != std::floor(y1)) {
            ok = false;
            break;
        }
        // Clips outside the surface are dropped; if none is left, every draw writes nothing.
        const IntRect clip =
            IntRect{IntRect::clampCoord(x0), IntRect::clampCoord(y0), IntRect::clampCoord(x1), IntRect::clampCoord(y1)}
                .intersect(bounds);
        if (!clip.empty()) clips.push_back(clip);
    }
    cairo_rectangle_list_destroy(list);
    if (!ok) return false;
    surface = s;
    pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    width = bounds.x1;
    height = bounds.y1;
    strideWords = cairo_image_surface_get_stride(s) / 4;
    dx = int(tx);
    dy = int(ty);
    add = op == CAIRO_OPERATOR_ADD;
    // False when the surface gives no data pointer.
    return pixels != nullptr;
}

void DirectTarget::begin() const {
    // Pending cairo drawing reaches the pixels before they are read or written.
    if (surface) cairo_surface_flush(surface);
}

void DirectTarget::end() const {
    // Tells cairo the pixels changed behind its back.
    if (surface) cairo_surface_mark_dirty(surface);
}

bool DirectTarget::blit(cairo_surface_t* image, int x, int y, double alpha) const {
    if (!image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    return blit(image, {0, 0, cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)}, x, y,
                alpha);
}

bool DirectTarget::blit(cairo_surface_t* image, const IntRect& from, int x, int y, double alpha) const {
    if (!image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(image);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
    // Zero or NaN alpha draws nothing but counts as handled.
    if (!(alpha > 0)) return true;
    // Makes the image's pending cairo drawing visible in its data before it is read.
    cairo_surface_flush(image);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image));
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    if (!data || w <= 0 || h <= 0) return false;
    const IntRect part = from.intersect({0, 0, w, h});
    if (part.empty()) return true;
    const int imageStride = cairo_image_surface_get_stride(image);
    // In target pixels, saturated far outside; the image's pixel (0, 0) lands on (originX, originY).
    const IntRect placed = IntRect{x, y, x + part.width(), y + part.height()}.offset(dx, dy);
    const int originX = placed.x0 - part.x0, originY = placed.y0 - part.y0;
    // RGB24 is left to pixman, which reads its unused byte as opaque.
    if (format == CAIRO_FORMAT_ARGB32 && !add && alpha >= 1 && OverKernels::fast()) {
        // The common case (a see-through image drawn as it is) in wide row loops, which also skip
        // runs of clear pixels and copy runs of opaque ones; where the image's blocks are known,
        // clear ones are not even read.
        const BlockOccupancy* blocks = BlockOccupancy::forDraw(image);
        // The clips are disjoint, so no target pixel is blended twice.
        for (const IntRect& clip : clips) {
            const IntRect r = placed.intersect(clip);
            for (int ty = r.y0; ty < r.y1; ++ty) {
                const int iy = ty - originY;
                const auto* srcRow = reinterpret_cast<const uint32_t*>(reinterpret_cast<const unsigned char*>(data) +
                                                                       size_t(iy) * size_t(imageStride));
                uint32_t* dstRow = pixels + size_t(ty) * size_t(strideWords);
                const int first = r.x0 - originX, to = r.x1 - originX; // image columns
                if (!blocks) {
                    OverKernels::image(dstRow + r.x0, srcRow + first, r.width());
                    continue;
                }
                // The block row holding this image row.
                const int by = iy / BlockOccupancy::kBlock;
                for (int ix = first; ix < to;) {
                    // A run of blocks of one kind along the row.
                    const BlockOccupancy::Block kind = blocks->at(ix / BlockOccupancy::kBlock, by);
                    // With ix = 70 and to = 300, the run starts in block 1 and ends at 128. If
                    // blocks 2, 3 and 4 share its kind, it grows to 192, then 256, then min(300,
                    // 320) = 300.
                    int end = std::min(to, (ix / BlockOccupancy::kBlock + 1) * BlockOccupancy::kBlock);
                    while (end < to && blocks->at(end / BlockOccupancy::kBlock, by) == kind)
                        end = std::min(to, end + BlockOccupancy::kBlock);
                    // OVER with an opaque source gives the source, so it is copied. Clear blocks
                    // match neither branch and are skipped unread.
                    if (kind == BlockOccupancy::Block::Opaque)
                        std::memcpy(dstRow + (ix + originX), srcRow + ix, size_t(end - ix) * 4);
                    else if (kind == BlockOccupancy::Block::Mixed)
                        OverKernels::image(dstRow + (ix + originX), srcRow + ix, end - ix);
                    ix = end;
                }
            }
        }
        return true;
    }
    pixman_image_t* src = pixman_image_create_bits(format == CAIRO_FORMAT_RGB24 ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, w,
                                                   h, data, imageStride);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels, strideWords * 4);
    pixman_image_t* mask = nullptr;
    // With alpha 0.5 the mask is 32768.
    if (alpha < 1) {
        // The alpha as cairo passes it on (a 16-bit colour), so the pixels match a cairo paint.
        const pixman_color_t c{0, 0, 0, static_cast<uint16_t>(alpha * 65535.0 + 0.5)};
        mask = pixman_image_create_solid_fill(&c);
    }
    const pixman_op_t op = add ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
    if (src && dst && (mask || alpha >= 1)) {
        for (const IntRect& clip : clips) {
            const IntRect r = placed.intersect(clip);
            if (r.empty()) continue;
            // The source offset is the image pixel that lands on r's corner.
            pixman_image_composite32(op, src, mask, dst, r.x0 - originX, r.y0 - originY, 0, 0, r.x0, r.y0, r.width(),
                                     r.height());
        }
    }
    if (mask) pixman_image_unref(mask);
    if (dst) pixman_image_unref(dst);
    if (src) pixman_image_unref(src);
    return true;
}

bool DirectTarget::fillSolid(const IntRect& area, uint32_t premultiplied) const {
    // ADD, or no fast kernels, goes back to the caller.
    if (add || !OverKernels::fast()) return false;
    // Under OVER a zero premultiplied colour leaves every pixel as it is.
    if (premultiplied == 0) return true; // adds nothing
    const IntRect placed = area.offset(dx, dy);
    for (const IntRect& clip : clips) {
        const IntRect r = placed.intersect(clip);
        for (int ty = r.y0; ty < r.y1; ++ty) {
            uint32_t* row = pixels + size_t(ty) * size_t(strideWords) + r.x0;
            // An opaque colour under OVER is the colour itself, so rows are plain fills.
            if ((premultiplied >> 24) == 255)
                std::fill_n(row, r.width(), premultiplied);
            else
                OverKernels::solid(row, r.width(), premultiplied);
        }
    }
    return true;
}

} // namespace platform::render
