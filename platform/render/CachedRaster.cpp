#include "platform/render/CachedRaster.h"

#include "platform/render/PixelTransform.h"

namespace flash::render {

const Surface& CachedRaster::colored(const geom::ColorTransform& ct) {
    if (ct.isAlphaOnly() || !surface) return surface;
    if (tinted && tintTransform == ct) return tinted;
    tinted = Surface::create(surface.width(), surface.height());
    if (!tinted) return surface;
    surface.flush();
    tinted.flush();
    PixelTransform::apply(surface.pixels(), surface.strideWords(), tinted.pixels(), tinted.strideWords(),
                          surface.width(), surface.height(), ct);
    tinted.markDirty();
    tintTransform = ct;
    return tinted;
}

} // namespace flash::render
