#pragma once
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/geom/ColorTransform.h"
#include "platform/render/FrameLru.h"
#include "platform/render/IntRect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Surface.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace platform::render {

// Cairo surfaces for BitmapData. A bitmap is wrapped in place (no copy); the wrapper is checked
// against the bitmap on every use (alive, same pixel buffer and size) and told when the pixels
// changed, so a disposed or freed bitmap's memory is never read. Colour-transformed copies are
// cached by bitmap, version and transform.
class BitmapSurfaces {
public:
    BitmapSurfaces(size_t copyBudgetBytes, RenderStats& stats);

    // The bitmap's own pixels; null when it has none.
    std::shared_ptr<const Surface> wrap(const std::shared_ptr<const flash::display::BitmapData>& bitmap,
                                        uint64_t frame);
    // For a bitmap that is not held by a shared pointer: a wrapper for the caller's use only.
    std::shared_ptr<const Surface> wrapTransient(const flash::display::BitmapData& bitmap);
    // The bitmap's pixels through a colour transform (a cached copy); with `part`, only that
    // rectangle of it (a tile of a tile sheet), copied to a surface of the rectangle's size.
    std::shared_ptr<const Surface> transformed(const std::shared_ptr<const flash::display::BitmapData>& bitmap,
                                               const flash::geom::ColorTransform& ct, uint64_t frame,
                                               const std::optional<IntRect>& part = std::nullopt);

    // The pixels a pass draws into: a source bitmap sharing them is read from a snapshot taken
    // at its first use, so drawing a bitmap into itself reads the old pixels.
    void setTarget(const uint32_t* pixels);
    const uint32_t* target() const { return m_target; }

    void purge(uint64_t frame, uint64_t maxAge);
    void clear();
    void setBudget(size_t bytes) { m_copies.setBudget(bytes); }
    size_t bytes() const { return m_copies.bytes(); }

private:
    struct Wrapper {
        std::weak_ptr<const flash::display::BitmapData> owner;
        const uint32_t* pixels = nullptr;
        int width = 0, height = 0;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
        std::shared_ptr<Surface> surface;
    };
    struct CopyKey {
        const flash::display::BitmapData* bitmap;
        flash::geom::ColorTransform ct;
        int x0, y0, x1, y1; // the part copied
        bool operator==(const CopyKey&) const = default;
    };
    struct CopyKeyHash {
        size_t operator()(const CopyKey& k) const;
    };
    struct Copy {
        std::weak_ptr<const flash::display::BitmapData> owner;
        const uint32_t* pixels = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0; // the bitmap's size when copied
        std::shared_ptr<Surface> surface;
    };

    std::shared_ptr<const Surface> snapshotOfTarget(const flash::display::BitmapData& bitmap);

    std::unordered_map<const flash::display::BitmapData*, Wrapper> m_wrappers;
    FrameLru<CopyKey, Copy, CopyKeyHash> m_copies;
    RenderStats& m_stats;
    const uint32_t* m_target = nullptr;
    std::shared_ptr<Surface> m_targetSnapshot;
};

} // namespace platform::render
