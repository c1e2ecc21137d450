/*
 * Holds a test image as one row-major vector of 32-bit pixels with alpha in the top byte. It hands
 * that image to the rasterizer as a pixel target, and measures the bounding box of drawn ink so
 * tests can check where text landed.
 */
#pragma once
#include "platform/text/TextRasterizer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// A premultiplied ARGB32 buffer for drawing tests, with the measurements they need.
struct Canvas {
    Canvas(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}

    platform::text::PixelTarget target() {
        // The stride is in bytes: each pixel is four bytes, so a row of width w spans w * 4.
        return {reinterpret_cast<std::uint8_t*>(pixels.data()), width, height, width * 4};
    }
    // Row-major lookup with no bounds check; x and y must lie inside the canvas.
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    static std::uint32_t alpha(std::uint32_t p) { return p >> 24; }

    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x1, y1 exclusive
        bool empty() const { return x1 <= x0; }
        int width() const { return x1 - x0; }
        int height() const { return y1 - y0; }
    };
    // Bounding box of the pixels that differ from `background`.
    Box ink(std::uint32_t background = 0) const {
        // Starts inverted (x0 = width, x1 = 0) so the first differing pixel sets every edge; one
        // ink pixel at (3, 5) gives {3, 5, 4, 6}.
        Box b{width, height, 0, 0};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (at(x, y) == background) continue;
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
        }
        // No pixel differed, so x1 never moved off 0; an all-zero box reports empty.
        if (b.x1 == 0) return {};
        return b;
    }

    int width, height;
    std::vector<std::uint32_t> pixels;
};
