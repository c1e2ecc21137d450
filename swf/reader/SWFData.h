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

    // Bit fields, most significant bit first; they do not abandon a pending bit field.
    uint32_t readBits(int count, uint32_t buffer = 0);
    uint32_t readU(int count) { return readBits(count); }
    int32_t readS(int count);
    double readF(int count) { return readS(count) / 65536.0; }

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
