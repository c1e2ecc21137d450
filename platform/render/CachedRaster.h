#pragma once
#include "platform/flash/geom/ColorTransform.h"
#include "platform/flash/geom/Matrix.h"
#include "platform/render/FrameLru.h"
#include "platform/render/Surface.h"

#include <cstdint>
#include <memory>

namespace platform::render {

// Pixels rendered for one display object and kept while they still match it: vector shapes
// rasterised at one scale, and the filtered output of an object with filters.
struct CachedRaster {
    uint64_t content = 0;         // digest of what the pixels were made from
    flash::geom::Matrix device;   // local -> device matrix the pixels were made with
    int originX = 0, originY = 0; // device position of pixel (0, 0) at that matrix
    Surface surface;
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

    bool has() const { return static_cast<bool>(surface); }
    size_t bytes() const { return surface.byteSize() + tinted.byteSize(); }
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

} // namespace platform::render
