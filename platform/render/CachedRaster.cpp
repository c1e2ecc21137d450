#include "platform/render/CachedRaster.h"

#include "platform/render/PixelTransform.h"

namespace platform::render {

const Surface& CachedRaster::colored(const flash::geom::ColorTransform& ct) {
    if (PixelTransform::alphaOnly(ct) || !surface) return surface;
    if (tinted && tintTransform == ct) return tinted;
    tinted = PixelTransform::copy(surface, ct);
    if (!tinted) return surface;
    tintTransform = ct;
    return tinted;
}

} // namespace platform::render
