/*
 * Turns ARGB pixels into JPEG bytes through TurboJPEG and turns raw bytes into a zlib stream,
 * returning an empty vector whenever either step fails.
 */
#include "tools/swfwriter/ImageEncoding.h"

#include <turbojpeg.h>
#include <zlib.h>

namespace swfwriter {

std::vector<uint8_t> encodeJpeg(int width, int height, const std::vector<uint32_t>& argb, int quality) {
    // Pixels past width × height are ignored; too few pixels, or a zero or negative size, gives an
    // empty result.
    if (width <= 0 || height <= 0 || argb.size() < static_cast<std::size_t>(width) * height) return {};
    std::vector<uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        rgb[i * 3] = static_cast<uint8_t>(argb[i] >> 16);
        rgb[i * 3 + 1] = static_cast<uint8_t>(argb[i] >> 8);
        rgb[i * 3 + 2] = static_cast<uint8_t>(argb[i]);
    }
    tjhandle handle = tjInitCompress();
    if (!handle) return {};
    unsigned char* out = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> result;
    // Pitch 0 means rows are packed at width × 3 bytes, and 4:4:4 keeps chroma at full resolution.
    if (tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &out, &size, TJSAMP_444, quality,
                    TJFLAG_ACCURATEDCT) == 0)
        result.assign(out, out + size);
    tjFree(out);
    tjDestroy(handle);
    return result;
}

std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& bytes) {
    // compressBound is the worst-case size, so one compress2 call suffices; the vector is then cut
    // to the bytes actually written.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_SPEED) != Z_OK) return {};
    out.resize(size);
    return out;
}

} // namespace swfwriter
