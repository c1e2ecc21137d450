#pragma once
#include <cstdint>

namespace platform::render {

// Row loops of the OVER operator on premultiplied ARGB32 pixels, giving exactly the pixels
// pixman's compositor gives (each channel: src + dst * (255 - srcAlpha) / 255, rounded, then a
// saturating add), several pixels per instruction where the processor has AVX2. Large
// translucent fills and see-through images are the bulk of a frame's compositing, and pixman
// only uses 4-pixel SSE2 loops for them.
class OverKernels {
public:
    // True when the wide loops run on this processor; otherwise callers keep the compositor,
    // which is as fast as the plain loops here.
    static bool fast();

    // dst[i] = src OVER dst[i] for one premultiplied colour.
    static void solid(uint32_t* dst, int count, uint32_t premultiplied);
    // dst[i] = src[i] OVER dst[i]; runs of fully transparent source pixels leave dst untouched and
    // runs of opaque ones are copied.
    static void image(uint32_t* dst, const uint32_t* src, int count);

    // The same, one pixel at a time (the reference and the row tails).
    static void solidPlain(uint32_t* dst, int count, uint32_t premultiplied);
    static void imagePlain(uint32_t* dst, const uint32_t* src, int count);

    // One channel-wise OVER of a premultiplied pixel.
    static uint32_t over(uint32_t src, uint32_t dst) {
        const uint32_t ia = 255 - (src >> 24);
        uint32_t rb = (dst & 0x00FF00FFu) * ia + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * ia + 0x00800080u;
        ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
        return addSaturated(rb | ag, src);
    }

private:
    static uint32_t addSaturated(uint32_t a, uint32_t b) {
        uint32_t r = 0;
        for (int s = 0; s < 32; s += 8) {
            const uint32_t c = ((a >> s) & 0xFF) + ((b >> s) & 0xFF);
            r |= (c > 255 ? 255u : c) << s;
        }
        return r;
    }
};

} // namespace platform::render
