/*
 * Hands out cleared pixel buffers wrapped as Surfaces, reusing the first free slot. A Lease marks
 * its slot free again when it is destroyed, after dropping its surface. A request larger than
 * kMaxKeptBytes gets a surface of its own that no slot holds. A failed allocation or wrap gives an
 * empty lease.
 */
#include "platform/render/LayerPool.h"

#include <cstring>

namespace platform::render {

LayerPool::Lease::Lease(Lease&& o) noexcept : surface(std::move(o.surface)), m_pool(o.m_pool), m_slot(o.m_slot) {
    o.m_pool = nullptr;
}

LayerPool::Lease::~Lease() {
    surface.reset();
    // The surface is dropped first, so the slot is never handed out again while a surface still
    // wraps its pixels.
    if (m_pool && m_slot < m_pool->m_slots.size()) m_pool->m_slots[m_slot].inUse = false;
}

LayerPool::Lease LayerPool::acquire(int w, int h) {
    Lease lease;
    if (w <= 0 || h <= 0) return lease;
    const size_t words = size_t(w) * size_t(h);
    // For example 2048 x 2048 is exactly 16 MiB and is kept, while 2049 x 2048 is not; that lease
    // has no pool, so its destructor frees no slot.
    if (words * 4 > kMaxKeptBytes) {
        lease.surface = Surface::create(w, h);
        return lease;
    }
    size_t slot = m_slots.size();
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (!m_slots[i].inUse) {
            slot = i;
            break;
        }
    if (slot == m_slots.size()) m_slots.emplace_back();
    Slot& s = m_slots[slot];
    // A slot's buffer only grows: a smaller request reuses the larger buffer and uses its first w
    // * h words.
    if (s.words < words) {
        s.pixels.reset(new (std::nothrow) uint32_t[words]);
        s.words = s.pixels ? words : 0;
        // On allocation failure the slot keeps no buffer, stays free and an empty lease is
        // returned.
        if (!s.pixels) return lease;
    }
    std::memset(s.pixels.get(), 0, words * 4);
    lease.surface = Surface::wrap(s.pixels.get(), w, h, w * 4);
    if (!lease.surface) return lease;
    s.inUse = true;
    lease.m_pool = this;
    lease.m_slot = slot;
    return lease;
}

void LayerPool::clear() {
    for (Slot& s : m_slots)
        if (!s.inUse) {
            s.pixels.reset();
            s.words = 0;
        }
}

} // namespace platform::render
