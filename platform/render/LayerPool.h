#pragma once
#include "platform/render/Surface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::render {

// Pixel buffers for layers that live only while one object is drawn (an ADD or MULTIPLY group
// composited at once), kept from frame to frame: a fresh surface per layer per frame costs an
// allocation the system zeroes page by page, for up to a few megabytes each.
class LayerPool {
public:
    // A cleared w x h layer drawn into and composited before it is released; nested layers each
    // get a buffer of their own.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& o) noexcept;
        Lease& operator=(Lease&&) = delete;
        ~Lease();
        Surface surface;

    private:
        friend class LayerPool;
        LayerPool* m_pool = nullptr;
        size_t m_slot = 0;
    };

    Lease acquire(int w, int h);
    // Frees the buffers (the hook for a full collection).
    void clear();

    // Buffers larger than this are not kept.
    static constexpr size_t kMaxKeptBytes = size_t(16) << 20;

private:
    struct Slot {
        std::unique_ptr<uint32_t[]> pixels;
        size_t words = 0;
        bool inUse = false;
    };
    std::vector<Slot> m_slots;
};

} // namespace platform::render
