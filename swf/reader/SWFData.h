#pragma once
#include "swf/reader/CByteSource.h"
#include "swf/reader/CMappedFile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace swfnew::readingStructures {
class SWFRectangle;
class SWFMatrix;
class SWFColorTransform;
class SWFColorTransformWithAlpha;
struct SWFRecordHeader;
namespace filters {
class CFilter;
}
} // namespace swfnew::readingStructures

namespace swfnew::datastream {

// The byte and bit reader of a SWF file. It reads from one of two back ends (bytes in memory, or a
// memory-mapped file) through the same code, and it can hand out readers bounded to a part of the data
// (one tag's body): every read is checked against the bound, and a read past it raises an SWFError.
// Positions are always absolute offsets in the whole data, also in a bounded reader.
// Readers are cheap values; copies share the bytes. A sub-reader borrows its parent's bytes (the tag
// loop makes one per tag, so it costs no reference count): it must not outlive the reader it came from.
// A window owns a share of the bytes and can be kept.
class SWFData {
public:
    int bitsPending = 0;    // bits of the current byte not yet taken by bit reads
    bool bigEndian = false; // the format is little-endian; kept for completeness, never true here

    SWFData() = default;

    // Back ends: exactly one can be set; a second one is refused with a trace.
    bool setByteArray(std::vector<uint8_t> bytes);
    bool setFilePointer(std::shared_ptr<CMappedFile> file);
    // Drops the back end (a mapped file is unmapped once no reader holds it).
    void destructor();
    bool hasBackEnd() const { return m_bAttached; }
    bool isFile() const { return m_bFile; }
    // The back end; null in a sub-reader and before one is set.
    const CByteSource* source() const { return m_pSource.get(); }

    std::size_t get_position() const { return m_nPos; }
    // Moves inside this reader's bounds (an SWFError outside them); abandons a pending bit field.
    void set_position(std::size_t position);
    // The end of this reader's bounds: the data length for a whole-file reader.
    std::size_t get_length() const { return m_nEnd; }
    std::size_t bytesAvailable() const { return m_nEnd - m_nPos; }
    void skipBytes(std::size_t n);
    uint8_t getByteAt(std::size_t index) const;
    void resetBitsPending() { bitsPending = 0; }

    // A reader bounded to the next `length` bytes; this reader moves past them. An SWFError when
    // fewer bytes remain.
    SWFData subReader(std::size_t length);
    // A reader bounded to [begin, begin + length) of the whole data (for decoding a body later).
    SWFData window(std::size_t begin, std::size_t length) const;
    // The next `length` bytes as a pointer into the data, moving past them.
    const uint8_t* readSpan(std::size_t length);

    // Byte-aligned reads; each abandons a pending bit field first.
    uint32_t readUI8() { return take(1)[0]; }
    uint32_t readLANGCODE() { return readUI8(); }
    int32_t readSI8() { return static_cast<int8_t>(readUI8()); }
    uint32_t readUI16() {
        const uint8_t* p = take(2);
        return p[0] | (uint32_t(p[1]) << 8);
    }
    int32_t readSI16() { return static_cast<int16_t>(readUI16()); }
    uint32_t readUI24();
    uint32_t readUI32() {
        const uint8_t* p = take(4);
        return p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    }
    int32_t readSI32() { return static_cast<int32_t>(readUI32()); }
    double readFIXED() { return readSI32() / 65536.0; }
    double readFIXED8() { return readSI16() / 256.0; }
    double readFLOAT();
    double readDOUBLE();
    uint32_t readEncodedU32();
    uint32_t readRGB();  // 0xFFRRGGBB
    uint32_t readRGBA(); // red, green, blue, alpha -> 0xAARRGGBB
    uint32_t readARGB(); // alpha, red, green, blue -> 0xAARRGGBB
    // Bytes up to the next 0 byte, as raw (UTF-8) bytes without the 0.
    std::string readSTRING();
    std::string readUTFBytes(std::size_t n);
    void readBytes(std::vector<uint8_t>& target, std::size_t offset, std::size_t length);
    readingStructures::SWFRecordHeader readRecordHeader();
    readingStructures::SWFRectangle readRECT();
    readingStructures::SWFMatrix readMATRIX();
    readingStructures::SWFColorTransform readCXFORM();
    readingStructures::SWFColorTransformWithAlpha readCXFORMWITHALPHA();
    // A filter record by its id byte; an unsupported id is an SWFError.
    std::shared_ptr<readingStructures::filters::CFilter> readFILTER();

    // Bit fields, most significant bit first; they do not abandon a pending bit field. A field of
    // `count` bits is appended below `buffer`'s bits (a 32-bit field replaces them).
    uint32_t readBits(int count, uint32_t buffer = 0) {
        if (static_cast<unsigned>(count) > 32u) badBitCount(count);
        if (count == 0) return buffer;
        // The pending bits are the low ones of the byte just before the read position; whole bytes
        // are added below them until the field is complete (at most 7 + 32 bits).
        uint64_t bits = bitsPending > 0 ? m_pData[m_nPos - 1] & (0xFFu >> (8 - bitsPending)) : 0;
        if (count > bitsPending) {
            const int wanted = count - bitsPending; // 1 to 32 bits from the bytes ahead
            const std::size_t bytes = static_cast<std::size_t>(wanted + 7) >> 3;
            if (bytes > m_nEnd - m_nPos) bitsOverrun();
            bits = bits << wanted | eightBytesAt(m_pData, m_nTotal, m_nPos) >> (64 - wanted);
            m_nPos += bytes;
            bitsPending = static_cast<int>(bytes) * 8 - wanted; // bits left in the last byte taken
        } else {
            bitsPending -= count;
            bits >>= bitsPending;
        }
        const auto value = static_cast<uint32_t>(bits);
        return count == 32 ? value : (buffer << count) | value;
    }
    uint32_t readU(int count) { return readBits(count); }
    int32_t readS(int count) { return count == 0 ? 0 : signExtend(readBits(count), count); }
    double readF(int count) { return readS(count) / 65536.0; }

    // Reads the bit fields of one byte-aligned record (a matrix, a rectangle, a colour transform) from
    // a copy of the reader's position kept in registers, then leaves the reader on the byte after
    // the record. Reads and failures are those of readU/readS from an aligned start.
    class AlignedBits {
    public:
        explicit AlignedBits(SWFData& data)
            : m_data(data), m_pBytes(data.m_pData), m_nBit(data.m_nPos * 8), m_nEndByte(data.m_nEnd),
              m_nTotalBytes(data.m_nTotal) {
            data.bitsPending = 0;
        }
        ~AlignedBits() {
            m_data.m_nPos = static_cast<std::size_t>((m_nBit + 7) / 8);
            m_data.bitsPending = 0;
        }
        AlignedBits(const AlignedBits&) = delete;
        AlignedBits& operator=(const AlignedBits&) = delete;

        uint32_t u(int count) {
            if (static_cast<unsigned>(count) > 32u) badBitCount(count);
            if (count == 0) return 0;
            const std::size_t byte = static_cast<std::size_t>(m_nBit / 8);
            const int skip = static_cast<int>(m_nBit % 8);
            if (static_cast<uint64_t>(skip + count) > (m_nEndByte - byte) * 8) overrun();
            // Bits past this reader's end are never used.
            const uint64_t ahead = eightBytesAt(m_pBytes, m_nTotalBytes, byte);
            m_nBit += static_cast<uint64_t>(count);
            return static_cast<uint32_t>(ahead << skip >> (64 - count));
        }
        int32_t s(int count) { return count == 0 ? 0 : signExtend(u(count), count); }
        double f(int count) { return s(count) / 65536.0; }

    private:
        [[noreturn]] void overrun() {
            m_data.m_nPos = m_data.m_nEnd;
            m_nBit = m_data.m_nEnd * 8;
            m_data.overrun(1);
        }

        SWFData& m_data;
        const uint8_t* m_pBytes;
        uint64_t m_nBit; // absolute bit position
        std::size_t m_nEndByte;
        std::size_t m_nTotalBytes;
    };

private:
    // Pointer to the next n bytes, moving past them, after abandoning a pending bit field.
    const uint8_t* take(std::size_t n) {
        bitsPending = 0;
        if (n > m_nEnd - m_nPos) overrun(n);
        const uint8_t* p = m_pData + m_nPos;
        m_nPos += n;
        return p;
    }
    [[noreturn]] void overrun(std::size_t wanted) const;
    [[noreturn]] static void badBitCount(int count);
    // The eight bytes of the data from `at`, most significant first, in one load instead of a byte
    // at a time where that many remain; those past the end of the data read as zeros.
    static uint64_t eightBytesAt(const uint8_t* data, std::size_t total, std::size_t at) {
        uint64_t ahead = 0;
        if (total - at >= 8) {
            std::memcpy(&ahead, data + at, 8);
            return __builtin_bswap64(ahead);
        }
        for (std::size_t i = 0; i < 8; ++i) ahead = ahead << 8 | (at + i < total ? data[at + i] : 0u);
        return ahead;
    }
    // The signed value of a field of `count` (1 to 32) bits.
    static int32_t signExtend(uint32_t v, int count) {
        if (count >= 32) return static_cast<int32_t>(v);
        const int shift = 32 - count;
        return static_cast<int32_t>(v << shift) >> shift;
    }
    // A bit field runs past the bounds: the bytes that are there are taken, then it fails as a byte read would.
    [[noreturn]] void bitsOverrun();

    std::shared_ptr<const CByteSource> m_pSource; // the byte array or the mapped file; null in a sub-reader
    bool m_bFile = false;
    bool m_bAttached = false;
    std::size_t m_nTotal = 0; // size of the whole data
    const uint8_t* m_pData = nullptr;
    std::size_t m_nBegin = 0;
    std::size_t m_nEnd = 0;
    std::size_t m_nPos = 0;
};

} // namespace swfnew::datastream
