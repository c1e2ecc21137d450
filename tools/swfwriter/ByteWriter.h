#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace swfwriter {

struct Rect;
struct Matrix;
struct Cxform;

// Little-endian bytes and most-significant-bit-first bit fields, as SWF files store them. Any
// byte-aligned write first flushes a pending bit field, padded with zero bits.
class ByteWriter {
public:
    void u8(uint32_t v);
    void u16(uint32_t v);
    void u24(uint32_t v);
    void u32(uint32_t v);
    void s8(int32_t v) { u8(static_cast<uint32_t>(v)); }
    void s16(int32_t v) { u16(static_cast<uint32_t>(v)); }
    void s32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void fixed(double v);  // 16.16
    void fixed8(double v); // 8.8
    void float32(float v);
    void double64(double v);
    void encodedU32(uint32_t v);
    void string(std::string_view s); // with its terminating 0
    void bytes(const std::vector<uint8_t>& b);
    void bytes(const uint8_t* p, std::size_t n);
    void rgb(uint32_t argb);  // red, green, blue
    void rgba(uint32_t argb); // red, green, blue, alpha
    void argb(uint32_t argb); // alpha, red, green, blue

    void ub(int nbits, uint32_t v);
    void sb(int nbits, int32_t v);
    void fb(int nbits, double v); // 16.16 in nbits
    void flushBits();

    void rect(const Rect& r);
    void matrix(const Matrix& m);
    void cxform(const Cxform& c, bool withAlpha = true);

    // Bits needed to hold the value as UB / SB (at least 1 for SB).
    static int unsignedBits(uint32_t v);
    static int signedBits(int32_t v);
    static int signedBits(std::initializer_list<int32_t> values);

    const std::vector<uint8_t>& data() const { return m_aData; }
    std::vector<uint8_t> take();
    std::size_t size() const { return m_aData.size(); }

private:
    std::vector<uint8_t> m_aData;
    uint32_t m_nBitBuffer = 0;
    int m_nBitCount = 0;
};

} // namespace swfwriter
