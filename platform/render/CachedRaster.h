#pragma once
#include "platform/flash/geom/ColorTransform.h"
#include "platform/flash/geom/Matrix.h"
#include "platform/render/FrameLru.h"
#include "platform/render/Surface.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform::render {

// Pixels rendered for one display object and kept while they still match it: vector shapes
// rasterised at one scale, and the filtered output of an object with filters.
struct CachedRaster {
    uint64_t content = 0;             // digest of what the pixels were made from
    flash::geom::Matrix device;       // local -> device matrix the pixels were made with
    int originX = 0, originY = 0;     // device position of pixel (0, 0) at that matrix
    std::shared_ptr<Surface> surface; // shape rasters may be shared with objects showing the same
    // The pixels hold only the part that was visible then, so they fit that position only.
    bool positionDependent = false;

    // The content and matrix of the latest use: a shape is rasterised only once it has been seen
    // unchanged two frames in a row, and a changing matrix tells an animation from a settled change.
    bool used = false;
    uint64_t lastContent = 0;
    flash::geom::Matrix lastDevice;

    // A colour-transformed copy of the pixels, remade when the transform changes.
    flash::geom::ColorTransform tintTransform;
    Surface tinted;

    bool has() const { return surface && *surface; }
    size_t bytes() const { return (surface ? surface->byteSize() : 0) + tinted.byteSize(); }
    // The pixels through ct (alpha-only transforms are left to the compositor).
    const Surface& colored(const flash::geom::ColorTransform& ct);
};

enum class RasterPurpose : uint8_t { Shape, Group };

struct RasterKey {
    uint64_t serial;
    RasterPurpose purpose;
    bool operator==(const RasterKey&) const = default;
};

struct RasterKeyHash {
    size_t operator()(const RasterKey& k) const { return std::hash<uint64_t>()(k.serial * 4 + uint64_t(k.purpose)); }
};

using RasterCache = FrameLru<RasterKey, CachedRaster, RasterKeyHash>;

// Shape rasters by what they show: objects drawing the same content with the same scale and turn
// (and the same fraction of a pixel, to 1/64) share one raster, as copies of one definition do
// (four copies of a fog band in each of four fogs read one raster, not sixteen).
struct SharedRasterKey {
    uint64_t content;
    double a, b, c, d;
    int fractionX, fractionY;
    bool operator==(const SharedRasterKey&) const = default;
    static SharedRasterKey of(uint64_t content, const flash::geom::Matrix& m);
};

struct SharedRasterKeyHash {
    size_t operator()(const SharedRasterKey& k) const;
};

struct SharedRaster {
    std::weak_ptr<Surface> surface; // alive while an entry of the raster cache holds it
    flash::geom::Matrix device;     // the matrix it was made at
    int originX = 0, originY = 0;   // device position of its pixel (0, 0) there
};

class SharedRasters {
public:
    // The raster made for key, placed for an object at matrix m (its device origin); null when none is alive.
    std::shared_ptr<Surface> find(const SharedRasterKey& key, const flash::geom::Matrix& m, int& originX,
                                  int& originY) const;
    void put(const SharedRasterKey& key, const std::shared_ptr<Surface>& surface, const flash::geom::Matrix& m,
             int originX, int originY);
    // Forgets rasters no cache entry holds any more.
    void purge();
    void clear() { m_map.clear(); }

private:
    std::unordered_map<SharedRasterKey, SharedRaster, SharedRasterKeyHash> m_map;
};

} // namespace platform::render
