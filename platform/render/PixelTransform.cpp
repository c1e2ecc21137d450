/*
 * Converts premultiplied ARGB32 pixels to straight colour held as doubles and back, and applies
 * Flash colour transforms through map to pixel blocks, to new surfaces and to whole surfaces in
 * place. Pixels are read only after the surface is flushed, and markDirty is called after writing
 * so cairo sees the change.
 */
#include "platform/render/PixelTransform.h"

#include <algorithm>

namespace platform::render {
namespace {
inline uint32_t clampByte(double v) {
    // !(v > 0) sends negatives and NaN to 0. Other values round half up, so 127.5 gives 128.
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint32_t>(v + 0.5);
}
} // namespace

PixelTransform::Straight PixelTransform::unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    // A fully transparent pixel has no colour left to recover, so every channel comes back 0.
    if (!a) return {0, 0, 0, 0};
    const double k = 255.0 / a;
    // Each channel is scaled by 255/a. With a = 128, a stored 64 becomes 127.5.
    return {((p >> 16) & 0xFF) * k, ((p >> 8) & 0xFF) * k, (p & 0xFF) * k, double(a)};
}

uint32_t PixelTransform::premultiply(const Straight& s) {
    const uint32_t a = clampByte(s.a);
    if (!a) return 0;
    const double m = a / 255.0;
    // Channels are capped at 255 before being scaled by alpha. With a = 128, r = 300 is capped to
    // 255 and gives 255 * 128/255 = 128.
    auto ch = [m](double v) { return clampByte((v > 255 ? 255 : v) * m); };
    return (a << 24) | (ch(s.r) << 16) | (ch(s.g) << 8) | ch(s.b);
}

PixelTransform::Straight PixelTransform::apply(const Straight& s, const flash::geom::ColorTransform& ct) {
    return {s.r * ct.redMultiplier + ct.redOffset, s.g * ct.greenMultiplier + ct.greenOffset,
            s.b * ct.blueMultiplier + ct.blueOffset, s.a * ct.alphaMultiplier + ct.alphaOffset};
}

void PixelTransform::apply(const uint32_t* src, int srcStrideWords, uint32_t* dst, int dstStrideWords, int w, int h,
                           const flash::geom::ColorTransform& ct, bool srcOpaque) {
    map(src, srcStrideWords, dst, dstStrideWords, w, h, srcOpaque, [&ct](const Straight& s) { return apply(s, ct); });
}

Surface PixelTransform::copy(const Surface& src, const flash::geom::ColorTransform& ct, int x, int y, int w, int h) {
    // A negative width or height means the whole surface. The block must lie entirely inside the
    // source, or the result is empty.
    if (w < 0) w = src.width();
    if (h < 0) h = src.height();
    if (!src || x < 0 || y < 0 || x + w > src.width() || y + h > src.height()) return {};
    Surface out = Surface::create(w, h);
    if (!out) return out;
    src.flush();
    out.flush();
    apply(src.row(y) + x, src.strideWords(), out.pixels(), out.strideWords(), w, h, ct,
          cairo_image_surface_get_format(src.get()) == CAIRO_FORMAT_RGB24);
    out.markDirty();
    return out;
}

void PixelTransform::applyInPlace(const Surface& s, const flash::geom::ColorTransform& ct) {
    if (!s) return;
    s.flush();
    apply(s.pixels(), s.strideWords(), s.pixels(), s.strideWords(), s.width(), s.height(), ct);
    s.markDirty();
}

double PixelTransform::clampedAlpha(const flash::geom::ColorTransform& ct) {
    const double a = ct.alphaMultiplier;
    // Negative, zero and NaN multipliers give 0, and anything above 1 gives 1.
    if (!(a > 0)) return 0;
    return a >= 1 ? 1 : a;
}

} // namespace platform::render
