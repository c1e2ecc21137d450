/*
 * Builds SWF byte streams in one growing buffer. Byte-aligned writers append little-endian
 * integers, fixed-point and float values, strings and colours, while ub/sb/fb pack bit fields most
 * significant bit first into a pending byte. Every byte-aligned writer reaches flushBits first, so
 * a partial bit field is closed with zero padding before whole bytes follow. rect, matrix and
 * cxform mix the two: they choose the narrowest field width through signedBits and flush at both
 * ends, so each record starts and ends on a byte.
 */
#include "tools/swfwriter/ByteWriter.h"

#include "tools/swfwriter/Records.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace swfwriter {

void ByteWriter::u8(uint32_t v) {
    flushBits();
    m_aData.push_back(static_cast<uint8_t>(v));
}
// Low byte first, each wider writer built from narrower ones, so u32(0x12345678) gives 78 56 34
// 12.
void ByteWriter::u16(uint32_t v) {
    u8(v);
    u8(v >> 8);
}
void ByteWriter::u24(uint32_t v) {
    u16(v);
    u8(v >> 16);
}
void ByteWriter::u32(uint32_t v) {
    u16(v);
    u16(v >> 16);
}
// 16.16 fixed point rounded to nearest: 1.5 becomes 98304, while fixed8 uses 8.8, so 1.5 becomes
// 384.
void ByteWriter::fixed(double v) { s32(static_cast<int32_t>(std::lround(v * 65536.0))); }
void ByteWriter::fixed8(double v) { s16(static_cast<int32_t>(std::lround(v * 256.0))); }
void ByteWriter::float32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    u32(bits);
}
void ByteWriter::double64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    u32(static_cast<uint32_t>(bits));
    u32(static_cast<uint32_t>(bits >> 32));
}
// Seven bits per byte, low group first, with the high bit set while more groups follow: 300 gives
// 0xAC then 0x02.
void ByteWriter::encodedU32(uint32_t v) {
    do {
        uint32_t b = v & 0x7F;
        v >>= 7;
        if (v) b |= 0x80;
        u8(b);
    } while (v);
}
void ByteWriter::string(std::string_view s) {
    flushBits();
    m_aData.insert(m_aData.end(), s.begin(), s.end());
    m_aData.push_back(0);
}
void ByteWriter::bytes(const std::vector<uint8_t>& b) { bytes(b.data(), b.size()); }
void ByteWriter::bytes(const uint8_t* p, std::size_t n) {
    flushBits();
    m_aData.insert(m_aData.end(), p, p + n);
}
void ByteWriter::rgb(uint32_t c) {
    u8(c >> 16);
    u8(c >> 8);
    u8(c);
}
void ByteWriter::rgba(uint32_t c) {
    rgb(c);
    u8(c >> 24);
}
void ByteWriter::argb(uint32_t c) {
    u8(c >> 24);
    rgb(c);
}

// Shifts the low nbits of v into the pending byte from the top bit down, emitting each byte as
// soon as it fills, so at most seven bits stay pending.
void ByteWriter::ub(int nbits, uint32_t v) {
    for (int i = nbits - 1; i >= 0; --i) {
        m_nBitBuffer = (m_nBitBuffer << 1) | ((v >> i) & 1u);
        if (++m_nBitCount == 8) {
            m_aData.push_back(static_cast<uint8_t>(m_nBitBuffer));
            m_nBitBuffer = 0;
            m_nBitCount = 0;
        }
    }
}
void ByteWriter::sb(int nbits, int32_t v) { ub(nbits, static_cast<uint32_t>(v)); }
void ByteWriter::fb(int nbits, double v) { sb(nbits, static_cast<int32_t>(std::lround(v * 65536.0))); }

// Pads the pending bits with zeros on the right: three pending bits 101 become the byte 0xA0.
void ByteWriter::flushBits() {
    if (m_nBitCount == 0) return;
    m_aData.push_back(static_cast<uint8_t>(m_nBitBuffer << (8 - m_nBitCount)));
    m_nBitBuffer = 0;
    m_nBitCount = 0;
}

int ByteWriter::unsignedBits(uint32_t v) {
    int n = 0;
    while (v) {
        ++n;
        v >>= 1;
    }
    return n;
}

// For negatives ~v equals -v-1, so -8 gives 7, three bits, plus the sign for 4, the range -8..7; 5
// also gives 4 and 0 gives 1.
int ByteWriter::signedBits(int32_t v) {
    // Bits of the magnitude plus a sign bit.
    const uint32_t m = v < 0 ? ~static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    return unsignedBits(m) + 1;
}

int ByteWriter::signedBits(std::initializer_list<int32_t> values) {
    int n = 1;
    for (int32_t v : values) n = std::max(n, signedBits(v));
    return n;
}

// With xmax 2000 and the rest 0, the width is 12, so 5 + 4×12 = 53 bits, padded to 7 bytes.
void ByteWriter::rect(const Rect& r) {
    flushBits();
    const int n = r.nbits >= 0 ? r.nbits : signedBits({r.xmin, r.xmax, r.ymin, r.ymax});
    ub(5, static_cast<uint32_t>(n));
    sb(n, r.xmin);
    sb(n, r.xmax);
    sb(n, r.ymin);
    sb(n, r.ymax);
    flushBits();
}

void ByteWriter::matrix(const Matrix& m) {
    flushBits();
    auto fixedBits = [](double a, double b) {
        return signedBits(
            {static_cast<int32_t>(std::lround(a * 65536.0)), static_cast<int32_t>(std::lround(b * 65536.0))});
    };
    ub(1, m.scale ? 1 : 0);
    if (m.scale) {
        const int n = fixedBits(m.scale->first, m.scale->second);
        ub(5, static_cast<uint32_t>(n));
        fb(n, m.scale->first);
        fb(n, m.scale->second);
    }
    ub(1, m.rotate ? 1 : 0);
    if (m.rotate) {
        const int n = fixedBits(m.rotate->first, m.rotate->second);
        ub(5, static_cast<uint32_t>(n));
        fb(n, m.rotate->first);
        fb(n, m.rotate->second);
    }
    // Both translations zero give a width of 0, so only the five-bit field goes out; signedBits
    // alone would give at least 1.
    const int n = (m.tx == 0 && m.ty == 0) ? 0 : signedBits({m.tx, m.ty});
    ub(5, static_cast<uint32_t>(n));
    sb(n, m.tx);
    sb(n, m.ty);
    flushBits();
}

// One width covers every channel present; the flag bits put add before mult, but the values are
// written mult first.
void ByteWriter::cxform(const Cxform& c, bool withAlpha) {
    flushBits();
    const int channels = withAlpha ? 4 : 3;
    int n = 1;
    for (int i = 0; i < channels; ++i) {
        if (c.mult) n = std::max(n, signedBits((*c.mult)[i]));
        if (c.add) n = std::max(n, signedBits((*c.add)[i]));
    }
    ub(1, c.add ? 1 : 0);
    ub(1, c.mult ? 1 : 0);
    ub(4, static_cast<uint32_t>(n));
    if (c.mult)
        for (int i = 0; i < channels; ++i) sb(n, (*c.mult)[i]);
    if (c.add)
        for (int i = 0; i < channels; ++i) sb(n, (*c.add)[i]);
    flushBits();
}

std::vector<uint8_t> ByteWriter::take() {
    flushBits();
    return std::move(m_aData);
}

} // namespace swfwriter
