/*
 * Hands out cairo surfaces for bitmaps. wrap keeps one in-place wrapper per bitmap address; it is
 * rebuilt when the owner, buffer or size changes, and marked dirty when only the version moves.
 * transformed caches colour-transformed copies in a frame-aged cache and checks each hit against
 * the live bitmap. setTarget names the buffer a pass draws into, and any source sharing it is read
 * from one copy per target. purge drops wrappers whose bitmap is gone or unused for too long.
 */
#include "platform/render/BitmapSurfaces.h"

#include "platform/render/BlockOccupancy.h"
#include "platform/render/ContentSignature.h"
#include "platform/render/PixelTransform.h"

#include <cstring>

namespace platform::render {
namespace {
// A Surface that fails to wrap yields nullptr.
std::shared_ptr<Surface> wrapPixels(const flash::display::BitmapData& b) {
    // Opaque bitmaps are wrapped as RGB24, which cairo copies without blending.
    Surface s = Surface::wrap(const_cast<uint32_t*>(b.data()), b.width(), b.height(), b.stride(), !b.transparent());
    if (!s) return nullptr;
    return std::make_shared<Surface>(std::move(s));
}

// Produces an independent copy, so drawing into the bitmap cannot change what is read from it.
// Rows are indexed at the bitmap's width in words.
std::shared_ptr<Surface> copyPixels(const flash::display::BitmapData& b) {
    Surface s = Surface::create(b.width(), b.height());
    if (!s) return nullptr;
    s.flush();
    for (int y = 0; y < b.height(); ++y)
        std::memcpy(s.row(y), b.data() + size_t(y) * size_t(b.width()), size_t(b.width()) * 4);
    s.markDirty();
    return std::make_shared<Surface>(std::move(s));
}
} // namespace

// Mixes the bitmap's address, all eight colour-transform terms and the four rectangle edges.
// Negative edges enter by their 32-bit pattern, so -1 becomes 0xFFFFFFFF.
size_t BitmapSurfaces::CopyKeyHash::operator()(const CopyKey& k) const {
    uint64_t h = ContentSignature::mix(uint64_t(0xC0), static_cast<uint64_t>(reinterpret_cast<uintptr_t>(k.bitmap)));
    for (double v : {k.ct.redMultiplier, k.ct.greenMultiplier, k.ct.blueMultiplier, k.ct.alphaMultiplier,
                     k.ct.redOffset, k.ct.greenOffset, k.ct.blueOffset, k.ct.alphaOffset})
        h = ContentSignature::mix(h, v);
    for (int v : {k.x0, k.y0, k.x1, k.y1}) h = ContentSignature::mix(h, uint64_t(uint32_t(v)));
    return static_cast<size_t>(h);
}

BitmapSurfaces::BitmapSurfaces(size_t copyBudgetBytes, RenderStats& stats)
    : m_copies(copyBudgetBytes), m_stats(stats) {}

std::shared_ptr<const Surface> BitmapSurfaces::wrap(const std::shared_ptr<const flash::display::BitmapData>& bitmap,
                                                    uint64_t frame) {
    if (!bitmap || !bitmap->valid()) return nullptr;
    // A source that is the pass's own target is served from the snapshot and never enters the
    // wrapper map.
    if (m_target && bitmap->data() == m_target) return snapshotOfTarget(*bitmap);
    // operator[] creates an empty wrapper on first sight. Because the key is the raw address, a
    // new bitmap at a freed one's address finds the old entry; the owner check below then forces a
    // rebuild.
    Wrapper& w = m_wrappers[bitmap.get()];
    w.lastFrame = frame;
    // Any change of owner, buffer or size means the old surface may point at memory that is no
    // longer the bitmap's, so it is replaced rather than reused.
    if (!w.surface || w.owner.lock() != bitmap || w.pixels != bitmap->data() || w.width != bitmap->width() ||
        w.height != bitmap->height()) {
        w.owner = bitmap;
        w.pixels = bitmap->data();
        w.width = bitmap->width();
        w.height = bitmap->height();
        w.version = bitmap->version();
        w.surface = wrapPixels(*bitmap);
        // Its pixels change only with its version, so what 1:1 draws learn of them holds till then.
        if (w.surface) BlockOccupancy::attach(w.surface->get());
        ++m_stats.bitmapWraps;
    } else if (w.version != bitmap->version()) {
        w.version = bitmap->version();
        w.surface->markDirty();
        BlockOccupancy::invalidate(w.surface->get());
    }
    return w.surface;
}

std::shared_ptr<const Surface> BitmapSurfaces::wrapTransient(const flash::display::BitmapData& bitmap) {
    if (!bitmap.valid()) return nullptr;
    if (m_target && bitmap.data() == m_target) return snapshotOfTarget(bitmap);
    return wrapPixels(bitmap);
}

std::shared_ptr<const Surface>
BitmapSurfaces::transformed(const std::shared_ptr<const flash::display::BitmapData>& bitmap,
                            const flash::geom::ColorTransform& ct, uint64_t frame, const std::optional<IntRect>& part) {
    if (!bitmap || !bitmap->valid()) return nullptr;
    const IntRect whole{0, 0, bitmap->width(), bitmap->height()};
    // part is clipped to the bitmap, so a part lying wholly outside it returns nullptr.
    const IntRect r = part ? part->intersect(whole) : whole;
    if (r.empty()) return nullptr;
    const CopyKey key{bitmap.get(), ct, r.x0, r.y0, r.x1, r.y1};
    // A hit counts only if the same bitmap is alive with the same buffer, version and size;
    // otherwise a fresh copy is put under the same key.
    if (auto c = m_copies.find(key, frame)) {
        if (c->owner.lock() == bitmap && c->pixels == bitmap->data() && c->version == bitmap->version() &&
            c->width == bitmap->width() && c->height == bitmap->height()) {
            ++m_stats.colorCopyHits;
            return c->surface;
        }
    }
    // Going through wrap refreshes the wrapper's frame, and a source that is the target is copied
    // from the snapshot.
    auto source = wrap(bitmap, frame);
    if (!source) return nullptr;
    Surface out = PixelTransform::copy(*source, ct, r.x0, r.y0, r.width(), r.height());
    if (!out) return nullptr;
    ++m_stats.colorCopies;
    auto copy = std::make_shared<Copy>();
    copy->owner = bitmap;
    copy->pixels = bitmap->data();
    copy->version = bitmap->version();
    copy->width = bitmap->width();
    copy->height = bitmap->height();
    // The size is read before out is moved into the shared surface.
    const size_t bytes = out.byteSize();
    copy->surface = std::make_shared<Surface>(std::move(out));
    auto result = copy->surface;
    m_copies.put(key, std::move(copy), bytes, frame);
    return result;
}

std::shared_ptr<const Surface> BitmapSurfaces::snapshotOfTarget(const flash::display::BitmapData& bitmap) {
    // The first use in a pass copies the target; later uses get that same copy until setTarget
    // clears it.
    if (!m_targetSnapshot) m_targetSnapshot = copyPixels(bitmap);
    return m_targetSnapshot;
}

void BitmapSurfaces::setTarget(const uint32_t* pixels) {
    m_target = pixels;
    // Clearing makes the next pass take a fresh snapshot, even when the same buffer is set again.
    m_targetSnapshot.reset();
}

void BitmapSurfaces::purge(uint64_t frame, uint64_t maxAge) {
    for (auto it = m_wrappers.begin(); it != m_wrappers.end();) {
        // With maxAge 2 at frame 10, a wrapper last used at frame 7 is removed and one used at
        // frame 8 stays.
        if (it->second.owner.expired() || frame - it->second.lastFrame > maxAge)
            it = m_wrappers.erase(it);
        else
            ++it;
    }
    m_copies.purge(frame, maxAge);
}

void BitmapSurfaces::clear() {
    m_wrappers.clear();
    m_copies.clear();
    m_targetSnapshot.reset();
}

} // namespace platform::render
