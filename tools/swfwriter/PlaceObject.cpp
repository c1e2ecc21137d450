/*
 * The FilterRecord factories write a filter id byte followed by that filter's fields in order.
 * PlaceObject::body writes a PlaceObject2 body, or, for version 3, a PlaceObject3 body with a
 * second flag byte and the filter, blend and cache fields. Each flag bit follows from whether its
 * field is present.
 */
#include "tools/swfwriter/PlaceObject.h"

#include "tools/swfwriter/ByteWriter.h"

namespace swfwriter {

FilterRecord FilterRecord::dropShadow(uint32_t argb, double blurX, double blurY, double angle, double distance,
                                      double strength, bool inner, bool knockout, bool composite, int passes) {
    ByteWriter w;
    w.u8(0);
    w.rgba(argb);
    w.fixed(blurX);
    w.fixed(blurY);
    w.fixed(angle);
    w.fixed(distance);
    w.fixed8(strength);
    // The top three bits are inner, knockout and composite, and the low five hold the pass count,
    // so passes 3 with inner gives 0x83.
    w.u8((inner ? 0x80u : 0u) | (knockout ? 0x40u : 0u) | (composite ? 0x20u : 0u) |
         (static_cast<uint32_t>(passes) & 0x1F));
    return {w.take()};
}

FilterRecord FilterRecord::blur(double blurX, double blurY, int passes) {
    ByteWriter w;
    w.u8(1);
    w.fixed(blurX);
    w.fixed(blurY);
    // Passes sit above three low bits, so 2 passes gives 0x10.
    w.u8(static_cast<uint32_t>(passes) << 3);
    return {w.take()};
}

FilterRecord FilterRecord::glow(uint32_t argb, double blurX, double blurY, double strength, bool inner, bool knockout,
                                bool composite, int passes) {
    ByteWriter w;
    w.u8(2);
    w.rgba(argb);
    w.fixed(blurX);
    w.fixed(blurY);
    w.fixed8(strength);
    w.u8((inner ? 0x80u : 0u) | (knockout ? 0x40u : 0u) | (composite ? 0x20u : 0u) |
         (static_cast<uint32_t>(passes) & 0x1F));
    return {w.take()};
}

FilterRecord FilterRecord::colorMatrix(const std::vector<float>& values) {
    ByteWriter w;
    // Writes as many floats as given, with no count.
    w.u8(6);
    for (float v : values) w.float32(v);
    return {w.take()};
}

FilterRecord FilterRecord::raw(int id, const std::vector<uint8_t>& body) {
    ByteWriter w;
    w.u8(static_cast<uint32_t>(id));
    w.bytes(body);
    return {w.take()};
}

std::vector<uint8_t> PlaceObject::body(int version) const {
    ByteWriter w;
    // From the top bit: clip actions, clip depth, name, ratio, colour transform, matrix, character
    // id, move.
    const uint32_t flags = (clipActions.empty() ? 0u : 0x80u) | (clipDepth ? 0x40u : 0u) | (name ? 0x20u : 0u) |
                           (ratio ? 0x10u : 0u) | (cxform ? 0x08u : 0u) | (matrix ? 0x04u : 0u) |
                           (characterId ? 0x02u : 0u) | (move ? 0x01u : 0u);
    w.u8(flags);
    if (version == 3)
        w.u8((static_cast<uint32_t>(extraFlags2) & 0xE0u) | (hasImage ? 0x10u : 0u) | (className ? 0x08u : 0u) |
             (bitmapCache ? 0x04u : 0u) | (blendMode ? 0x02u : 0u) | (filters ? 0x01u : 0u));
    w.u16(static_cast<uint32_t>(depth));
    if (version == 3 && className) w.string(*className);
    if (characterId) w.u16(static_cast<uint32_t>(*characterId));
    if (matrix) w.matrix(*matrix);
    if (cxform) w.cxform(*cxform, true);
    if (ratio) w.u16(static_cast<uint32_t>(*ratio));
    if (name) w.string(*name);
    if (clipDepth) w.u16(static_cast<uint32_t>(*clipDepth));
    if (version == 3) {
        if (filters) {
            // One count byte, then each record's bytes as built.
            w.u8(static_cast<uint32_t>(filters->size()));
            for (const auto& f : *filters) w.bytes(f.bytes);
        }
        if (blendMode) w.u8(static_cast<uint32_t>(*blendMode));
        if (bitmapCache) w.u8(static_cast<uint32_t>(*bitmapCache));
    }
    // Appended verbatim after every flagged field, trailing bytes before clip actions.
    w.bytes(trailingBytes);
    w.bytes(clipActions);
    return w.take();
}

} // namespace swfwriter
