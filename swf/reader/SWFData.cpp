/*
 * Implements the reader's out-of-line parts: attaching and dropping a back end, bounds-checked
 * moves, bounded sub-readers and windows, and decoding of multi-byte numbers, colours, strings,
 * record headers and filter records. Reads go through take or an explicit check against m_nEnd, so
 * running short raises an SWFError that names the wanted count and the position. Rectangles,
 * matrices and colour transforms are parsed by their own constructors from this reader.
 */
#include "swf/reader/SWFData.h"

#include "platform/flash/utils/Trace.h"
#include "swf/reader/SWFError.h"
#include "swf/records/SWFColorTransformWithAlpha.h"
#include "swf/records/SWFMatrix.h"
#include "swf/records/SWFRecordHeader.h"
#include "swf/records/SWFRectangle.h"
#include "swf/records/filters/FilterBlur.h"
#include "swf/records/filters/FilterColorMatrix.h"
#include "swf/records/filters/FilterDropShadow.h"
#include "swf/records/filters/FilterGlow.h"

namespace swfnew::datastream {

bool SWFData::setByteArray(std::vector<uint8_t> bytes) {
    // A byte array may replace an earlier byte array, but not a mapped file.
    if (m_pSource && m_bFile) {
        flash::utils::trace("Error SWFData : already set file input stream.");
        return false;
    }
    m_pSource = std::make_shared<CMemoryByteSource>(std::move(bytes));
    m_bFile = false;
    m_bAttached = true;
    // The pointer and bounds are taken from the source after m_pSource owns it, so they stay valid
    // while this reader holds its share.
    m_pData = m_pSource->data();
    m_nBegin = m_nPos = 0;
    m_nEnd = m_nTotal = m_pSource->size();
    bitsPending = 0;
    return true;
}

bool SWFData::setFilePointer(std::shared_ptr<CMappedFile> file) {
    // A mapped file may replace an earlier mapped file, but not a byte array; a null file is
    // refused without a trace.
    if (m_pSource && !m_bFile) {
        flash::utils::trace("Error SWFData : already set bytearray input stream.");
        return false;
    }
    if (!file) return false;
    // Pointer and size are read before the shared pointer is moved into m_pSource, since file is
    // empty after the move.
    m_pData = file->data();
    m_nEnd = m_nTotal = file->size();
    m_nBegin = m_nPos = 0;
    m_pSource = std::move(file);
    m_bFile = true;
    m_bAttached = true;
    bitsPending = 0;
    return true;
}

void SWFData::destructor() {
    // Releases this reader's share of the source and zeroes every field, leaving the reader as if
    // default-constructed.
    m_pSource.reset();
    m_bFile = false;
    m_bAttached = false;
    m_pData = nullptr;
    m_nBegin = m_nEnd = m_nPos = m_nTotal = 0;
    bitsPending = 0;
}

void SWFData::overrun(std::size_t wanted) const {
    // Example: 4 bytes wanted at byte 100 with m_nEnd at 102 gives "SWF ERROR : unexpected end of
    // data: 4 bytes wanted at byte 100, 2 left".
    throw SWFError::withMessage("unexpected end of data: " + std::to_string(wanted) + " bytes wanted at byte " +
                                std::to_string(m_nPos) + ", " + std::to_string(m_nEnd - m_nPos) + " left");
}

void SWFData::set_position(std::size_t position) {
    // The position may equal m_nEnd, which leaves the reader exhausted, but may not fall below
    // m_nBegin, a sub-reader's start.
    if (position < m_nBegin || position > m_nEnd)
        throw SWFError::withMessage("position " + std::to_string(position) + " is outside the data (" +
                                    std::to_string(m_nBegin) + " to " + std::to_string(m_nEnd) + ")");
    m_nPos = position;
    bitsPending = 0;
}

void SWFData::skipBytes(std::size_t n) {
    // The test is written as n > remaining rather than m_nPos + n > m_nEnd, so a huge n cannot
    // wrap the sum past the check.
    if (n > m_nEnd - m_nPos) overrun(n);
    m_nPos += n;
}

uint8_t SWFData::getByteAt(std::size_t index) const {
    // The index is absolute but is checked against this reader's bounds, not against the whole
    // data.
    if (index < m_nBegin || index >= m_nEnd)
        throw SWFError::withMessage("byte " + std::to_string(index) + " is outside the data");
    return m_pData[index];
}

SWFData SWFData::subReader(std::size_t length) {
    if (length > m_nEnd - m_nPos) overrun(length);
    SWFData sub;
    sub.m_bFile = m_bFile;
    sub.m_bAttached = m_bAttached;
    sub.m_nTotal = m_nTotal;
    sub.m_pData = m_pData;
    // Example: a parent at byte 40 asked for 10 bytes gives a sub-reader over [40, 50), and the
    // parent moves on to 50.
    sub.m_nBegin = sub.m_nPos = m_nPos;
    sub.m_nEnd = m_nPos + length;
    m_nPos += length;
    // The parent's pending bit field is dropped because its position has jumped past those bytes.
    bitsPending = 0;
    return sub;
}

SWFData SWFData::window(std::size_t begin, std::size_t length) const {
    // The check uses m_nTotal rather than this reader's bounds, so a window may cover any part of
    // the data. The two-step test keeps begin + length from overflowing.
    if (begin > m_nTotal || length > m_nTotal - begin)
        throw SWFError::withMessage("range of " + std::to_string(length) + " bytes at byte " + std::to_string(begin) +
                                    " is outside the data");
    SWFData w;
    // The window copies this reader's share of the source. From a sub-reader, whose share is null,
    // the window holds none either.
    w.m_pSource = m_pSource;
    w.m_bFile = m_bFile;
    w.m_bAttached = m_bAttached;
    w.m_nTotal = m_nTotal;
    w.m_pData = m_pData;
    w.m_nBegin = w.m_nPos = begin;
    w.m_nEnd = begin + length;
    return w;
}

const uint8_t* SWFData::readSpan(std::size_t length) { return take(length); }

uint32_t SWFData::readUI24() {
    const uint32_t low = readUI16();
    // Example: bytes 01 02 03 give 0x030201, with the third byte shifted into bits 16 to 23.
    return low | (readUI8() << 16);
}

double SWFData::readFLOAT() {
    const uint32_t bits = readUI32();
    float f;
    // memcpy reinterprets the 32 bits as an IEEE single without breaking type rules, and the
    // result is widened to double.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double SWFData::readDOUBLE() {
    const uint8_t* p = take(8);
    uint64_t bits = 0;
    // The bytes are folded from last to first, so the little-endian file order becomes one 64-bit
    // pattern. Example: six 00 bytes followed by F0 3F give 0x3FF0000000000000, which is 1.0.
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

uint32_t SWFData::readEncodedU32() {
    uint32_t result = 0;
    // Each byte adds seven bits, lowest group first, while its high bit says another byte follows.
    // Example: 0x96 0x01 gives 0x16 | 1 << 7 = 150.
    for (int i = 0; i < 5; ++i) {
        const uint32_t b = readUI8();
        result |= (b & 0x7F) << (7 * i); // the fifth byte's high bits fall off the 32-bit value
        if (!(b & 0x80)) break;
    }
    return result;
}

uint32_t SWFData::readRGB() {
    const uint8_t* p = take(3);
    // Alpha is forced to 0xFF, so the bytes 12 34 56 give 0xFF123456.
    return 0xFF000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

uint32_t SWFData::readRGBA() {
    const uint8_t* p = take(4);
    // Alpha comes last in the file but goes to the top byte, so the bytes 12 34 56 78 give
    // 0x78123456.
    return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

uint32_t SWFData::readARGB() {
    const uint8_t* p = take(4);
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

std::string SWFData::readSTRING() {
    bitsPending = 0;
    const uint8_t* start = m_pData + m_nPos;
    // The search for the 0 byte stops at m_nEnd, so a string cannot run into the next tag. An
    // empty remainder counts as having no terminator.
    const void* zero = m_nEnd > m_nPos ? std::memchr(start, 0, m_nEnd - m_nPos) : nullptr;
    if (!zero)
        throw SWFError::withMessage("string at byte " + std::to_string(m_nPos) +
                                    " has no terminating 0 byte before the end of its data");
    const std::size_t n = static_cast<const uint8_t*>(zero) - start;
    // The position also moves past the 0 byte. Example: 'a' 'b' 0 returns "ab" and advances 3
    // bytes.
    m_nPos += n + 1;
    return std::string(reinterpret_cast<const char*>(start), n);
}

std::string SWFData::readUTFBytes(std::size_t n) {
    // take checks the bounds before anything is copied, and the bytes are kept as they are, with
    // no UTF-8 check.
    const uint8_t* p = take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
}

void SWFData::readBytes(std::vector<uint8_t>& target, std::size_t offset, std::size_t length) {
    const uint8_t* p = take(length);
    // target only grows. Bytes past offset + length are kept, and any gap before offset is filled
    // with zeros by resize.
    if (target.size() < offset + length) target.resize(offset + length);
    // Skipped for zero length, where an empty target's data() may be null.
    if (length) std::memcpy(target.data() + offset, p, length);
}

readingStructures::SWFRecordHeader SWFData::readRecordHeader() {
    readingStructures::SWFRecordHeader h;
    const uint32_t v = readUI16();
    // The code sits in the top 10 bits and the length in the low 6. Example: 0x00BF gives code 2
    // and length 63, so a 32-bit length follows.
    h.nTagCode = static_cast<int>(v >> 6);
    h.nLength = v & 63;
    if (h.nLength == 63) {
        // The long length is unsigned: a "negative" one is a huge one, which the caller refuses.
        h.nLength = readUI32();
        h.bLongForm = true;
    }
    return h;
}

readingStructures::SWFRectangle SWFData::readRECT() { return readingStructures::SWFRectangle(*this); }
readingStructures::SWFMatrix SWFData::readMATRIX() { return readingStructures::SWFMatrix(*this); }
readingStructures::SWFColorTransform SWFData::readCXFORM() { return readingStructures::SWFColorTransform(*this); }
readingStructures::SWFColorTransformWithAlpha SWFData::readCXFORMWITHALPHA() {
    return readingStructures::SWFColorTransformWithAlpha(*this);
}

std::shared_ptr<readingStructures::filters::CFilter> SWFData::readFILTER() {
    namespace f = readingStructures::filters;
    // The id byte picks the filter class, which then parses its own fields from this reader. Ids
    // 3, 4 and 5, and 7 or higher, are refused.
    const uint32_t id = readUI8();
    std::shared_ptr<f::CFilter> filter;
    switch (id) {
        case 0: filter = std::make_shared<f::FilterDropShadow>(); break;
        case 1: filter = std::make_shared<f::FilterBlur>(); break;
        case 2: filter = std::make_shared<f::FilterGlow>(); break;
        case 6: filter = std::make_shared<f::FilterColorMatrix>(); break;
        default: throw SWFError("SWF ERROR - unsupported filter type used : " + std::to_string(id));
    }
    filter->parse(*this);
    return filter;
}

void SWFData::badBitCount(int count) { throw SWFError::withMessage("bit field of " + std::to_string(count) + " bits"); }

void SWFData::bitsOverrun() {
    // Moving to m_nEnd first makes the remaining bytes count as taken, so the error reports 1 byte
    // wanted with 0 left.
    m_nPos = m_nEnd;
    bitsPending = 0;
    overrun(1);
}

} // namespace swfnew::datastream
