#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace flash::utils {

// Bytes with a read position; reads are little-endian. A read past the end returns 0 (or an empty
// string), leaves the position at the end and sets `overflowed()`, instead of throwing.
class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    size_t length() const { return m_bytes.size(); }
    void set_length(size_t n) {
        m_bytes.resize(n);
        m_position = std::min(m_position, n);
    }
    size_t position() const { return m_position; }
    void set_position(size_t p) { m_position = std::min(p, m_bytes.size()); }
    size_t bytesAvailable() const { return m_bytes.size() - m_position; }
    bool overflowed() const { return m_overflow; }

    uint8_t readUnsignedByte();
    int8_t readByte();
    uint16_t readUnsignedShort();
    int16_t readShort();
    uint32_t readUnsignedInt();
    int32_t readInt();
    float readFloat();
    double readDouble();
    std::string readUTFBytes(size_t n);
    bool readBytes(uint8_t* out, size_t n);

    void writeByte(uint8_t v);
    void writeBytes(const uint8_t* p, size_t n);

    // Inflates the whole content (zlib stream) in place. Returns false and leaves the bytes
    // untouched when the stream is damaged or would exceed maxOutput bytes.
    bool uncompress(size_t maxOutput = size_t(256) << 20);

    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    std::vector<uint8_t>& bytes() { return m_bytes; }

private:
    bool take(size_t n);
    std::vector<uint8_t> m_bytes;
    size_t m_position = 0;
    bool m_overflow = false;
};

// Inflates a zlib stream. Returns false on a damaged stream or when the output would exceed maxOutput.
bool inflateZlib(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t maxOutput);
// Inflates a zlib stream straight into `out`, which it must fill exactly: false for a damaged
// stream and for one that gives fewer or more than `outSize` bytes. Saves a copy of large images.
bool inflateZlibInto(const uint8_t* data, size_t size, uint8_t* out, size_t outSize);

} // namespace flash::utils
