/*
 * Turns a premultiplied ARGB32 buffer into a PNG file. Each row is unpremultiplied into straight
 * RGBA bytes behind a leading filter byte. The whole image is deflated with zlib in one call and
 * written as a signature followed by IHDR, one IDAT and IEND chunks. Returns false when
 * compressing, opening or closing the file fails.
 */
#include "PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // PNG stores integers big-endian, most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::FILE* f, const char* type, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> bytes;
    put32(bytes, static_cast<std::uint32_t>(body.size()));
    bytes.insert(bytes.end(), type, type + 4);
    bytes.insert(bytes.end(), body.begin(), body.end());
    // The CRC covers the type and body but not the length, hence the offset of 4.
    const auto crc = crc32(0, bytes.data() + 4, static_cast<uInt>(bytes.size() - 4));
    put32(bytes, static_cast<std::uint32_t>(crc));
    std::fwrite(bytes.data(), 1, bytes.size(), f);
}

} // namespace

bool writePng(const std::string& path, const std::uint8_t* data, int width, int height, int stride) {
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        // stride is in bytes, so each row start is found from the byte pointer before the row is
        // viewed as pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Divides out alpha with rounding: a = 128 and c = 64 give (64 * 255 + 64) / 128 =
            // 128; fully transparent pixels become black.
            auto straight = [a](std::uint32_t c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
            raw.push_back(straight((p >> 16) & 0xFF));
            raw.push_back(straight((p >> 8) & 0xFF));
            raw.push_back(straight(p & 0xFF));
            raw.push_back(static_cast<std::uint8_t>(a));
        }
    }
    // compressBound gives the worst-case output size; compress2 then writes the real size back
    // into packedSize.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return false;
    packed.resize(packedSize);

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(signature, 1, 8, f);
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    // Bit depth 8 and colour type 6 (RGBA), then default compression, default filter and no
    // interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA
    chunk(f, "IHDR", header);
    chunk(f, "IDAT", packed);
    chunk(f, "IEND", {});
    return std::fclose(f) == 0;
}
