/*
 * Gives each cached raster a colour-transformed copy, keys shape rasters by content, linear matrix
 * part and translation fraction, and keeps a table of shared rasters. put records a raster with
 * the matrix and origin it was made at. find returns it only while some cache entry still holds
 * the surface, with the origin moved by the whole-pixel difference in translation. purge drops
 * entries whose surfaces have expired.
 */
#include "platform/render/CachedRaster.h"

#include "platform/render/ContentSignature.h"
#include "platform/render/IntRect.h"
#include "platform/render/PixelTransform.h"

#include <cmath>

namespace platform::render {

// Order of cases: without a surface a static empty one is returned; alpha-only transforms and
// empty pixels give the pixels unchanged; a tint made for the same transform is reused. When the
// copy fails the untinted pixels are returned and ct is not recorded, so the next call tries
// again.
const Surface& CachedRaster::colored(const flash::geom::ColorTransform& ct) {
    static const Surface none;
    if (!surface) return none;
    if (PixelTransform::alphaOnly(ct) || !*surface) return *surface;
    if (tinted && tintTransform == ct) return tinted;
    tinted = PixelTransform::copy(*surface, ct);
    if (!tinted) return *surface;
    tintTransform = ct;
    return tinted;
}

SharedRasterKey SharedRasterKey::of(uint64_t content, const flash::geom::Matrix& m) {
    // The fraction always lies in 0..63, negatives included: tx = 10.3 gives 19 (0.3 * 64 = 19.2),
    // tx = -0.25 gives 48 (floor is -1, leaving 0.75).
    auto fraction = [](double v) { return static_cast<int>(std::floor((v - std::floor(v)) * 64)); };
    return {content, m.a, m.b, m.c, m.d, fraction(m.tx), fraction(m.ty)};
}

size_t SharedRasterKeyHash::operator()(const SharedRasterKey& k) const {
    uint64_t h = ContentSignature::mix(uint64_t(0x5A), k.content);
    for (double v : {k.a, k.b, k.c, k.d}) h = ContentSignature::mix(h, v);
    // Both fractions go into one word, x in the high half and y in the low.
    h = ContentSignature::mix(h, uint64_t(uint32_t(k.fractionX)) << 32 | uint32_t(k.fractionY));
    return static_cast<size_t>(h);
}

std::shared_ptr<Surface> SharedRasters::find(const SharedRasterKey& key, const flash::geom::Matrix& m, int& originX,
                                             int& originY) const {
    const auto it = m_map.find(key);
    if (it == m_map.end()) return nullptr;
    auto surface = it->second.surface.lock();
    if (!surface) return nullptr;
    // Same scale, turn and fraction: the object's raster is this one moved by whole pixels.
    const double dx = std::round(m.tx - it->second.device.tx), dy = std::round(m.ty - it->second.device.ty);
    // Also false for NaN, so such a shift misses.
    if (!(std::abs(dx) < IntRect::kLimit && std::abs(dy) < IntRect::kLimit)) return nullptr;
    // Summed in 64 bits before IntRect::sat brings it back to an int.
    originX = IntRect::sat(int64_t(it->second.originX) + int64_t(dx));
    originY = IntRect::sat(int64_t(it->second.originY) + int64_t(dy));
    return surface;
}

void SharedRasters::put(const SharedRasterKey& key, const std::shared_ptr<Surface>& surface,
                        const flash::geom::Matrix& m, int originX, int originY) {
    // Replaces any earlier raster under the same key.
    m_map[key] = SharedRaster{surface, m, originX, originY};
}

void SharedRasters::purge() {
    // erase returns the following iterator, so the loop stays valid while removing.
    for (auto it = m_map.begin(); it != m_map.end();)
        it = it->second.surface.expired() ? m_map.erase(it) : std::next(it);
}

} // namespace platform::render
