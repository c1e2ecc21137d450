#pragma once
#include "platform/flash/geom/Matrix.h"
#include "platform/render/IntRect.h"
#include "platform/render/Steps.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::render {

// Draws small images (the tiles of a tile sheet) straight into premultiplied ARGB32 pixels, one
// after another, with no per-tile allocation or graphics state: each tile is sampled through the
// inverse of its matrix over only the rows and spans it reaches, scaled per channel and added or
// laid over the target. Particle effects draw hundreds of tiles a frame, where a general
// compositor call per tile costs more than the pixels.
class TileRasterizer {
public:
    // Pixels to draw into and the pixels that may change (target pixel coordinates).
    struct Target {
        uint32_t* pixels = nullptr;
        int strideWords = 0;
        IntRect clip;
    };
    // Per-channel factors on the premultiplied tile (0..255, 255 keeps the channel): a tint with
    // multipliers of at most 1 and an alpha, as a colour transform without offsets gives them.
    struct Factors {
        uint32_t a = 255, r = 255, g = 255, b = 255;
        bool uniform() const { return a == r && a == g && a == b; }
        bool none() const { return a == 0; }
    };

    // The texels of the tile that are not clear: their bounds and the bounds of x + y and x - y.
    struct Content {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int sumMin = 0, sumMax = 0, diffMin = 0, diffMax = 0;
        bool empty() const { return x1 <= x0; }
        void add(int x, int y) {
            if (empty()) {
                *this = {x, y, x + 1, y + 1, x + y, x + y, x - y, x - y};
                return;
            }
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
            sumMin = std::min(sumMin, x + y);
            sumMax = std::max(sumMax, x + y);
            diffMin = std::min(diffMin, x - y);
            diffMax = std::max(diffMax, x - y);
        }
    };

    // Makes the tile the next draws read: a w x h block of premultiplied pixels (alpha forced to
    // 255 when `opaque`), kept with a transparent border so sampling at the edges reads zeros.
    void setTile(const uint32_t* pixels, int strideWords, int w, int h, bool opaque);
    bool hasTile() const { return m_w > 0; }
    size_t bytes() const { return (m_texels.size() + m_quads.size()) * sizeof(uint64_t); }

    // Where a tile lands: the inverse of its matrix and the target pixels it may reach (empty when
    // the matrix cannot be used), worked out once for a tile drawn in several pieces.
    struct Placement {
        flash::geom::Matrix inverse;
        IntRect reach;
    };
    Placement place(const flash::geom::Matrix& tileToTarget) const;

    // Draws the tile with `tileToTarget` mapping tile pixels to target pixels. `smooth` samples
    // bilinearly (edges fade over a pixel); otherwise each target pixel takes the tile pixel under
    // its centre. `add` adds channels (saturating); otherwise the tile is laid over the target.
    void draw(const Target& target, const flash::geom::Matrix& tileToTarget, const Factors& k, bool smooth,
              bool add) const {
        draw(target, place(tileToTarget), k, smooth, add);
    }
    // The same for a placement; a target clip that covers part of its reach draws that part only,
    // exactly as the whole draw writes it there.
    void draw(const Target& target, const Placement& where, const Factors& k, bool smooth, bool add) const;

    // The widest bilinear steps draws may take (see Steps); the AVX2 and AVX-512 steps give the
    // same pixels. The wide steps round each bilinear sample once rather than after each of its
    // two blends, so a channel may come out up to kWideTolerance levels apart from one pixel at a
    // time.
    using Steps = render::Steps;
    void setSteps(Steps widest) { m_steps = widest; }
    static constexpr int kWideTolerance = 2;
    // The steps a smooth draw takes on this processor.
    Steps stepsUsed() const { return stepsHere(m_steps); }

    // The factor cairo and pixman use for an alpha (through its 16-bit colour), so a faded tile
    // comes out as it would from a compositor call.
    static uint32_t factorOf(double v);

private:
    template <bool Smooth, bool Add, bool Uniform>
    void drawRows(const Target& target, const flash::geom::Matrix& inverse, const IntRect& rows,
                  const Factors& k) const;

    std::vector<uint64_t> m_texels; // (w + 2) x (h + 2), channels spread to 16-bit lanes
    // (w + 4) x (h + 4) x 2, for the wide steps: at each pixel, its bytes interleaved with its right
    // neighbour's and less 128, as the steps blend them, then the same for the pixel below: a
    // sample's four taps in one 16-byte load.
    std::vector<uint64_t> m_quads;
    Content m_content;
    int m_w = 0, m_h = 0;
    Steps m_steps = Steps::Avx512;
};

} // namespace platform::render
