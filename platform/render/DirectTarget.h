#pragma once
#include "platform/render/IntRect.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace platform::render {

// The pixels behind a cairo context, when drawing through it is plain enough to be done on the
// pixels directly: an ARGB32 image, device space on its pixel grid moved by whole pixels, a clip
// made of whole-pixel rectangles, and the OVER or ADD operator. Direct writes skip cairo's
// per-call set-up (paths, clip masks, general compositing), which dominates for many small or
// simply placed images.
struct DirectTarget {
    cairo_surface_t* surface = nullptr;
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int strideWords = 0;
    int dx = 0, dy = 0;         // device coordinates to target pixels
    std::vector<IntRect> clips; // target pixels that may change (disjoint)
    bool add = false;           // the context's operator is ADD (otherwise OVER)

    // False when cr draws in a way only cairo handles.
    bool attach(cairo_t* cr);
    // Call before writing pixels (pending cairo work lands first) and after (cairo learns of them).
    void begin() const;
    void end() const;

    // Draws a whole image with its pixel (0, 0) at device (x, y) under an alpha, with the
    // operator the context had. Returns false (nothing drawn) for image formats it does not handle.
    bool blit(cairo_surface_t* image, int x, int y, double alpha) const;
    // The same for the part `from` of the image (in its pixels), its corner placed at device (x, y).
    bool blit(cairo_surface_t* image, const IntRect& from, int x, int y, double alpha) const;
    // Composites one premultiplied colour over the device rectangle `area` with the OVER operator.
    // Returns false (nothing drawn) where the compositor must do it (another operator, or no fast
    // row loops on this processor).
    bool fillSolid(const IntRect& area, uint32_t premultiplied) const;
};

} // namespace platform::render
