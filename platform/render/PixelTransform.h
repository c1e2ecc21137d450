#pragma once
#include "platform/flash/geom/ColorTransform.h"
#include "platform/render/Surface.h"

#include <cstddef>
#include <cstdint>

namespace platform::render {

// Colour operations on premultiplied ARGB32 pixels: each pixel is taken back to straight colour,
// changed and clamped, and premultiplied again, as Flash applies colour transforms and matrices.
class PixelTransform {
public:
    // Straight channels, 0..255.
    struct Straight {
        double r, g, b, a;
    };
    static Straight unpremultiply(uint32_t p);
    // Clamps each channel to 0..255 (NaN counts as 0).
    static uint32_t premultiply(const Straight& s);

    // Copies a w x h block from src to dst (which may be the same memory), mapping each pixel's
    // straight colour through f. `srcOpaque` treats the source alpha as 255 (an RGB24 surface).
    template <class F>
    static void map(const uint32_t* src, int srcStrideWords, uint32_t* dst, int dstStrideWords, int w, int h,
                    bool srcOpaque, F&& f) {
        const uint32_t forced = srcOpaque ? 0xFF000000u : 0u;
        for (int y = 0; y < h; ++y) {
            const uint32_t* s = src + std::ptrdiff_t(y) * srcStrideWords;
            uint32_t* d = dst + std::ptrdiff_t(y) * dstStrideWords;
            uint32_t lastIn = 0, lastOut = 0;
            bool have = false;
            for (int x = 0; x < w; ++x) {
                const uint32_t p = s[x] | forced;
                // Runs of equal pixels are common in art (flat areas, transparent margins).
                if (!have || p != lastIn) {
                    lastIn = p;
                    lastOut = premultiply(f(unpremultiply(p)));
                    have = true;
                }
                d[x] = lastOut;
            }
        }
    }

    static void apply(const uint32_t* src, int srcStrideWords, uint32_t* dst, int dstStrideWords, int w, int h,
                      const flash::geom::ColorTransform& ct, bool srcOpaque = false);
    static Straight apply(const Straight& s, const flash::geom::ColorTransform& ct);
    // A w x h block of a surface (from its pixel (x, y)) through ct, as a new surface; RGB24
    // surfaces count as opaque. Empty when it cannot be made.
    static Surface copy(const Surface& src, const flash::geom::ColorTransform& ct, int x = 0, int y = 0, int w = -1,
                        int h = -1);
    // The whole surface through ct, in place.
    static void applyInPlace(const Surface& s, const flash::geom::ColorTransform& ct);

    // A transform the compositor can do with its alpha alone (no copy of the pixels): only the
    // alpha multiplier differs, and it does not raise alpha (that needs clamping per pixel).
    static bool alphaOnly(const flash::geom::ColorTransform& ct) { return ct.isAlphaOnly() && ct.alphaMultiplier <= 1; }
    // The alpha an alpha-only transform leaves to the compositor (0..1).
    static double clampedAlpha(const flash::geom::ColorTransform& ct);
    // True when every pixel the transform touches comes out fully transparent.
    static bool invisible(const flash::geom::ColorTransform& ct) {
        return !(ct.alphaMultiplier > 0) && !(ct.alphaOffset > 0);
    }
};

} // namespace platform::render
