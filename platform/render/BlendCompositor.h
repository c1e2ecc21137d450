#pragma once
#include "platform/flash/display/BlendMode.h"
#include "platform/render/IntRect.h"
#include "platform/render/Surface.h"

namespace platform::render {

// Puts rendered pixels onto a backdrop with a Flash blend mode. Cairo has operators for most
// modes; SUBTRACT, INVERT, ALPHA and ERASE are done here on the pixels.
class BlendCompositor {
public:
    // Modes cairo cannot do.
    static bool needsPixelCode(flash::display::BlendMode mode);
    // ALPHA and ERASE act on the pixels of an enclosing layer only.
    static bool needsLayerBackdrop(flash::display::BlendMode mode);
    // The cairo operator of a mode; OVER for NORMAL and LAYER (and for the pixel-code modes).
    static cairo_operator_t cairoOperator(flash::display::BlendMode mode);

    // Composites src onto dst with its top-left corner at (x, y) in dst pixels, limited to clip
    // (dst pixels). The source's alpha is scaled by `alpha` (0..1) first.
    static void composite(const Surface& dst, const Surface& src, int x, int y, const IntRect& clip, double alpha,
                          flash::display::BlendMode mode);
};

} // namespace platform::render
