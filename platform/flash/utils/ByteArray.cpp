/*
 * Reads and writes little-endian values at a cursor over a byte vector and inflates zlib data.
 * Every read first asks take() for its bytes; a short read moves the cursor to the end, sets the
 * overflow flag and yields 0 or empty. Writes grow the vector as needed and otherwise overwrite in
 * place. The two free inflaters share the zlib setup: one grows a vector under a size cap, the
 * other fills a caller's buffer and demands an exact length.
 */
#include "platform/flash/utils/ByteArray.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace flash::utils {

// No method here resets m_overflow, so one short read stays visible after later reads succeed; on
// success the cursor is left for the caller to advance.
bool ByteArray::take(size_t n) {
    if (n > bytesAvailable()) {
        m_position = m_bytes.size();
        m_overflow = true;
        return false;
    }
    return true;
}

uint8_t ByteArray::readUnsignedByte() {
    if (!take(1)) return 0;
    return m_bytes[m_position++];
}

int8_t ByteArray::readByte() { return static_cast<int8_t>(readUnsignedByte()); }

uint16_t ByteArray::readUnsignedShort() {
    if (!take(2)) return 0;
    // Little-endian: bytes 0x34 0x12 read as 0x1234.
    const uint16_t v = uint16_t(m_bytes[m_position] | (m_bytes[m_position + 1] << 8));
    m_position += 2;
    return v;
}

int16_t ByteArray::readShort() { return static_cast<int16_t>(readUnsignedShort()); }

uint32_t ByteArray::readUnsignedInt() {
    if (!take(4)) return 0;
    uint32_t v = 0;
    // Bytes are folded from the last down, so 01 02 03 04 reads as 0x04030201.
    for (int i = 3; i >= 0; --i) v = (v << 8) | m_bytes[m_position + size_t(i)];
    m_position += 4;
    return v;
}

int32_t ByteArray::readInt() { return static_cast<int32_t>(readUnsignedInt()); }

float ByteArray::readFloat() {
    // The float's bits are read as a little-endian integer and copied unchanged; after an overflow
    // they are 0, which gives 0.0f.
    const uint32_t bits = readUnsignedInt();
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

double ByteArray::readDouble() {
    if (!take(8)) return 0;
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | m_bytes[m_position + size_t(i)];
    m_position += 8;
    double d;
    std::memcpy(&d, &v, 8);
    return d;
}

std::string ByteArray::readUTFBytes(size_t n) {
    if (!take(n)) return {};
    std::string s(reinterpret_cast<const char*>(m_bytes.data() + m_position), n);
    // All n bytes are consumed even when a NUL below cuts the returned string shorter.
    m_position += n;
    // Flash stops a UTF string at its first NUL.
    if (const auto z = s.find('\0'); z != std::string::npos) s.resize(z);
    return s;
}

bool ByteArray::readBytes(uint8_t* out, size_t n) {
    if (!take(n)) return false;
    std::memcpy(out, m_bytes.data() + m_position, n);
    m_position += n;
    return true;
}

void ByteArray::writeByte(uint8_t v) { writeBytes(&v, 1); }

void ByteArray::writeBytes(const uint8_t* p, size_t n) {
    // Writing past the end grows the vector only by the part beyond it: length 10, position 8 and
    // 4 bytes give length 12.
    if (m_position + n > m_bytes.size()) m_bytes.resize(m_position + n);
    std::memcpy(m_bytes.data() + m_position, p, n);
    m_position += n;
}

bool ByteArray::uncompress(size_t maxOutput) {
    std::vector<uint8_t> out;
    if (!inflateZlib(m_bytes.data(), m_bytes.size(), out, maxOutput)) return false;
    // The swap happens only after a complete inflate, so a failure leaves the bytes and the cursor
    // as they were.
    m_bytes.swap(out);
    m_position = 0;
    return true;
}

bool inflateZlib(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t maxOutput) {
    out.clear();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(data);
    // The cast caps the input at UINT32_MAX bytes; anything beyond is never handed to zlib.
    zs.avail_in = static_cast<uInt>(std::min<size_t>(size, UINT32_MAX));
    uint8_t buf[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = buf;
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        const size_t produced = sizeof buf - zs.avail_out;
        // The cap is checked before appending, so out never exceeds maxOutput; passing it is
        // recorded as Z_MEM_ERROR, which fails the call.
        if (out.size() + produced > maxOutput) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), buf, buf + produced);
        if (rc == Z_OK && produced == 0 && zs.avail_in == 0) break; // truncated stream
    }
    inflateEnd(&zs);
    // Any ending other than Z_STREAM_END clears out, so a caller never sees partial data.
    if (rc != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}

bool inflateZlibInto(const uint8_t* data, size_t size, uint8_t* out, size_t outSize) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(std::min<size_t>(size, UINT32_MAX));
    size_t written = 0;
    int rc = Z_OK;
    while (rc == Z_OK) {
        // zlib counts in 32 bits: hand it the output in pieces.
        const size_t room = outSize - written;
        zs.next_out = out + written;
        zs.avail_out = static_cast<uInt>(std::min<size_t>(room, UINT32_MAX));
        const uInt before = zs.avail_out;
        rc = inflate(&zs, Z_NO_FLUSH);
        written += before - zs.avail_out;
        if (rc == Z_OK && written == outSize) {
            // Full: the stream must end here, not carry more pixels than the image holds.
            uint8_t probe = 0;
            zs.next_out = &probe;
            zs.avail_out = 1;
            rc = inflate(&zs, Z_NO_FLUSH);
            // A probe byte that inflate fills means the stream holds more than outSize bytes; a
            // stream that ends exactly here returns Z_STREAM_END instead.
            if (zs.avail_out == 0) rc = Z_BUF_ERROR;
            break;
        }
        if (rc == Z_OK && before == zs.avail_out && zs.avail_in == 0) break; // truncated stream
    }
    inflateEnd(&zs);
    // Both must hold: a stream that ends early fails the length check, and one that runs long
    // fails at the probe.
    return rc == Z_STREAM_END && written == outSize;
}

} // namespace flash::utils
