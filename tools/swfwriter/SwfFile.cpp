/*
 * Builds a whole uncompressed SWF image in memory: the header fields, then the tag stream's bytes,
 * then the length field patched in place. writeFile stores that image.
 */
#include "tools/swfwriter/SwfFile.h"

#include "tools/swfwriter/ByteWriter.h"

#include <fstream>

namespace swfwriter {

std::vector<uint8_t> SwfFile::bytes() const {
    ByteWriter head;
    // Shorter signatures are padded with zero bytes, and longer ones are cut to three.
    for (std::size_t i = 0; i < 3; ++i) head.u8(i < signature.size() ? static_cast<uint8_t>(signature[i]) : 0);
    head.u8(static_cast<uint32_t>(version));
    head.u32(0); // patched below
    head.rect(frameSize);
    // 8.8, so 60 frames per second is written as 00 3C.
    head.fixed8(frameRate);
    head.u16(static_cast<uint32_t>(frameCount));
    std::vector<uint8_t> out = head.take();
    out.insert(out.end(), tags.bytes().begin(), tags.bytes().end());
    // Little-endian at offset 4, counting header and tags together.
    const uint32_t length = fileLengthOverride ? *fileLengthOverride : static_cast<uint32_t>(out.size());
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(length >> (8 * i));
    return out;
}

bool SwfFile::writeFile(const std::string& path) const {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    const auto b = bytes();
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(f);
}

} // namespace swfwriter
