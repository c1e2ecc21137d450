/*
 * Makes 64-bit digests by folding values one at a time into a running hash with mix, so both the
 * values and their order count. ofSubtree walks the display tree depth-first from the root. At
 * each node it folds the serial and content version, then, below the root, matrix, colour
 * transform, visibility and blend mode. It then folds any bitmap, drawing and children. Bitmaps
 * enter by address and version, so swapping one for another or editing it changes the digest.
 */
#include "platform/render/ContentSignature.h"

#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Tilesheet.h"
#include "platform/render/NodeContent.h"

#include <bit>
#include <variant>

namespace platform::render {
namespace {
// A null bitmap adds only its zero address.
uint64_t bitmapKey(uint64_t h, const flash::display::BitmapData* b) {
    h = ContentSignature::mix(h, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(b)));
    return b ? ContentSignature::mix(h, b->version()) : h;
}

// Every child is visited with isRoot false, so only the root's own placement and colour are
// skipped.
uint64_t ofNode(uint64_t h, const flash::display::DisplayObject& o, bool isRoot) {
    h = ContentSignature::mix(h, o.serial());
    h = ContentSignature::mix(h, o.contentVersion());
    if (!isRoot) {
        const flash::geom::Matrix& m = o.matrix();
        h = ContentSignature::ofLinear(h, m);
        h = ContentSignature::mix(h, m.tx);
        h = ContentSignature::mix(h, m.ty);
        const flash::geom::ColorTransform& c = o.colorTransform();
        for (double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset,
                         c.greenOffset, c.blueOffset, c.alphaOffset})
            h = ContentSignature::mix(h, v);
        // Visibility is bit 0, the blend mode from bit 1 up.
        h = ContentSignature::mix(h, uint64_t(o.visible()) | (uint64_t(o.blendMode()) << 1));
    }
    if (o.kind() == flash::display::DisplayKind::Bitmap) {
        const auto& b = static_cast<const flash::display::Bitmap&>(o);
        h = bitmapKey(h, b.bitmapData().get());
        h = ContentSignature::mix(h, uint64_t(b.smoothing()) | (uint64_t(b.pixelSnapping()) << 1));
    }
    // Only the drawing's digest from ofGraphics is folded, not its paths.
    if (const flash::display::Graphics* g = NodeContent::graphicsOf(o))
        h = ContentSignature::mix(h, ContentSignature::ofGraphics(*g->data()));
    if (const flash::display::DisplayObjectContainer* c = NodeContent::containerOf(o)) {
        // The count goes in before the children, so moving a child between levels changes the
        // input sequence. Null children are counted but add nothing else.
        h = ContentSignature::mix(h, uint64_t(c->children().size()));
        for (const auto& child : c->children())
            if (child) h = ofNode(h, *child, false);
    }
    return h;
}
} // namespace

uint64_t ContentSignature::mix(uint64_t h, uint64_t v) {
    // splitmix64 finaliser over the running value.
    uint64_t z = h + 0x9E3779B97F4A7C15ULL + v;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The exact bits are used, so 0.0 and -0.0 give different digests.
uint64_t ContentSignature::mix(uint64_t h, double v) { return mix(h, std::bit_cast<uint64_t>(v)); }

uint64_t ContentSignature::ofLinear(uint64_t h, const flash::geom::Matrix& m) {
    return mix(mix(mix(mix(h, m.a), m.b), m.c), m.d);
}

// Path data is not read. A change to it alters the digest only through revision; bitmap fills and
// tile sheets add their image's address and version.
uint64_t ContentSignature::ofGraphics(const flash::display::GraphicsData& g) {
    uint64_t h = mix(uint64_t(0x51A9E), g.revision);
    for (const auto& item : g.items) {
        if (const auto* f = std::get_if<flash::display::FillPath>(&item)) {
            if (f->style.type == flash::display::FillStyle::Type::Bitmap) h = bitmapKey(h, f->style.bitmap.get());
        } else if (const auto* t = std::get_if<flash::display::TileBatch>(&item)) {
            if (t->sheet) h = bitmapKey(h, t->sheet->image().get());
        }
    }
    return h;
}

uint64_t ContentSignature::ofSubtree(const flash::display::DisplayObject& root) { return ofNode(0x5EED, root, true); }

} // namespace platform::render
