/*
 * Serializes DefineShape to DefineShape4 bodies: character id and bounds, the style arrays, the
 * fill and line index widths, then the shape records as one bit stream with an optional end
 * record. Colours are RGB in versions 1 and 2 and RGBA from 3 on, and line styles take the
 * LINESTYLE2 layout only in version 4. The index widths come from the current style counts and are
 * replaced whenever a style change brings new styles.
 */
#include "tools/swfwriter/Shape.h"

#include "tools/swfwriter/ByteWriter.h"

#include <algorithm>

namespace swfwriter {
namespace {

void writeFill(ByteWriter& w, const FillStyle& f, int version) {
    w.u8(static_cast<uint32_t>(f.type));
    // Solid fills carry only a colour, and any type not matched below writes just its type byte.
    if (f.type == 0x00) {
        version >= 3 ? w.rgba(f.color) : w.rgb(f.color);
    } else if (f.type == 0x10 || f.type == 0x12 || f.type == 0x13) {
        w.matrix(f.matrix);
        // The count field keeps the low four bits of the stop count.
        w.u8(static_cast<uint32_t>(f.gradient.size() & 0x0F));
        for (const auto& [ratio, color] : f.gradient) {
            w.u8(static_cast<uint32_t>(ratio));
            version >= 3 ? w.rgba(color) : w.rgb(color);
        }
        // Focal gradients add an 8.8 focal point, here always 0.
        if (f.type == 0x13) w.fixed8(0);
    } else if (f.type >= 0x40 && f.type <= 0x43) {
        w.u16(static_cast<uint32_t>(f.bitmapId));
        w.matrix(f.matrix);
    }
}

void writeCount(ByteWriter& w, std::size_t count, int version, bool forceExtended) {
    // 300 fills in version 2 give FF 2C 01; version 1 has no extension, so its count goes in one
    // byte.
    if (version >= 2 && (count >= 255 || forceExtended)) {
        w.u8(0xFF);
        w.u16(static_cast<uint32_t>(count));
    } else {
        w.u8(static_cast<uint32_t>(count));
    }
}

void writeStyles(ByteWriter& w, const StyleSet& s, int version, bool forceExtended) {
    writeCount(w, s.fills.size(), version, forceExtended);
    for (const auto& f : s.fills) writeFill(w, f, version);
    writeCount(w, s.lines.size(), version, forceExtended);
    for (const auto& l : s.lines) {
        w.u16(static_cast<uint32_t>(l.width));
        // The flag fields add up to 16 bits (2+2+1+1+1+1+5+1+2), so the optional miter limit and
        // fill begin on a byte.
        if (version == 4) {
            w.ub(2, static_cast<uint32_t>(l.startCap));
            w.ub(2, static_cast<uint32_t>(l.joinStyle));
            w.ub(1, l.fill ? 1 : 0);
            w.ub(1, l.noHScale);
            w.ub(1, l.noVScale);
            w.ub(1, l.pixelHinting);
            w.ub(5, 0);
            w.ub(1, l.noClose);
            w.ub(2, static_cast<uint32_t>(l.endCap));
            if (l.joinStyle == 2) w.fixed8(l.miterLimit);
            if (l.fill)
                writeFill(w, *l.fill, version);
            else
                w.rgba(l.color);
        } else {
            version >= 3 ? w.rgba(l.color) : w.rgb(l.color);
        }
    }
}

} // namespace

// DefineShape2, 3 and 4 tag codes; any other version falls back to DefineShape's code 2.
int Shape::tagCode() const {
    switch (version) {
        case 2: return 22;
        case 3: return 32;
        case 4: return 83;
        default: return 2;
    }
}

std::vector<uint8_t> Shape::body() const {
    ByteWriter w;
    w.u16(static_cast<uint32_t>(id));
    w.rect(bounds);
    if (version == 4) {
        w.rect(edgeBounds);
        w.u8(static_cast<uint32_t>(shape4Flags));
    }
    writeStyles(w, styles, version, forceExtendedCounts);
    w.flushBits(); // the index widths start on a byte of their own, whatever the last style ended with
    // The width holds the count itself, so 3 fills need 2 bits and no fills need 0.
    int fillBits = ByteWriter::unsignedBits(static_cast<uint32_t>(styles.fills.size()));
    int lineBits = ByteWriter::unsignedBits(static_cast<uint32_t>(styles.lines.size()));
    w.ub(4, static_cast<uint32_t>(fillBits));
    w.ub(4, static_cast<uint32_t>(lineBits));
    for (const auto& record : records) {
        if (const auto* sc = std::get_if<StyleChange>(&record)) {
            // A StyleChange with nothing set writes six zero bits, the same bits as the end
            // record.
            w.ub(1, 0);
            w.ub(1, sc->newStyles ? 1 : 0);
            w.ub(1, sc->line ? 1 : 0);
            w.ub(1, sc->fill1 ? 1 : 0);
            w.ub(1, sc->fill0 ? 1 : 0);
            w.ub(1, sc->moveTo ? 1 : 0);
            if (sc->moveTo) {
                const int n = ByteWriter::signedBits({sc->moveTo->first, sc->moveTo->second});
                w.ub(5, static_cast<uint32_t>(n));
                w.sb(n, sc->moveTo->first);
                w.sb(n, sc->moveTo->second);
            }
            if (sc->fill0) w.ub(fillBits, static_cast<uint32_t>(*sc->fill0));
            if (sc->fill1) w.ub(fillBits, static_cast<uint32_t>(*sc->fill1));
            if (sc->line) w.ub(lineBits, static_cast<uint32_t>(*sc->line));
            // New style arrays are byte-aligned, so the stream is flushed around them, and the
            // widths written next replace fillBits and lineBits for all later records.
            if (sc->newStyles) {
                writeStyles(w, *sc->newStyles, version, forceExtendedCounts);
                w.flushBits();
                fillBits = ByteWriter::unsignedBits(static_cast<uint32_t>(sc->newStyles->fills.size()));
                lineBits = ByteWriter::unsignedBits(static_cast<uint32_t>(sc->newStyles->lines.size()));
                w.ub(4, static_cast<uint32_t>(fillBits));
                w.ub(4, static_cast<uint32_t>(lineBits));
            }
        } else if (const auto* se = std::get_if<StraightEdge>(&record)) {
            // At least 2 and stored minus 2 in four bits: dx 100, dy 0 gives n 8 and field 6, then
            // the vertical flag 0 and sb(8, 100).
            const int n = std::max(2, ByteWriter::signedBits({se->dx, se->dy}));
            w.ub(1, 1);
            w.ub(1, 1);
            w.ub(4, static_cast<uint32_t>(n - 2));
            // Only an edge with both deltas non-zero must be general, so a zero-length edge is
            // written as a vertical one.
            const bool general = se->forceGeneral || (se->dx != 0 && se->dy != 0);
            w.ub(1, general);
            if (general) {
                w.sb(n, se->dx);
                w.sb(n, se->dy);
            } else {
                const bool vertical = se->dx == 0;
                w.ub(1, vertical);
                w.sb(n, vertical ? se->dy : se->dx);
            }
        } else {
            const auto& ce = std::get<CurvedEdge>(record);
            const int n = std::max(2, ByteWriter::signedBits({ce.controlDx, ce.controlDy, ce.anchorDx, ce.anchorDy}));
            w.ub(1, 1);
            w.ub(1, 0);
            w.ub(4, static_cast<uint32_t>(n - 2));
            w.sb(n, ce.controlDx);
            w.sb(n, ce.controlDy);
            w.sb(n, ce.anchorDx);
            w.sb(n, ce.anchorDy);
        }
    }
    // The padding of the last byte comes from take.
    if (endRecord) w.ub(6, 0);
    return w.take();
}

} // namespace swfwriter
