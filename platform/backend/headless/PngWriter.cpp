/*
 * Turns a bitmap into 8-bit RGBA bytes and writes them with libpng's simplified API. An empty
 * bitmap or a failed write is traced and gives false.
 */
#include "platform/backend/headless/PngWriter.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/utils/Trace.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::backend {

bool PngWriter::write(const flash::display::BitmapData& bitmap, const std::string& path) {
    if (!bitmap.valid()) {
        flash::utils::trace("PNG not written, the bitmap is empty: " + path);
        return false;
    }
    // PNG stores straight colour; the bitmap keeps premultiplied pixels.
    const std::vector<uint32_t> argb = bitmap.getPixels(bitmap.rect());
    std::vector<uint8_t> rgba(argb.size() * 4);
    // Each 0xAARRGGBB word becomes the bytes R, G, B, A, so 0x80FF0000 gives FF 00 00 80.
    for (size_t i = 0; i < argb.size(); ++i) {
        const uint32_t p = argb[i];
        rgba[i * 4 + 0] = uint8_t(p >> 16);
        rgba[i * 4 + 1] = uint8_t(p >> 8);
        rgba[i * 4 + 2] = uint8_t(p);
        rgba[i * 4 + 3] = uint8_t(p >> 24);
    }
    png_image image;
    // The simplified API needs the struct zeroed before the version is set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bitmap.width());
    image.height = png_uint_32(bitmap.height());
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 makes libpng compute it from the width and format, matching the tightly
    // packed rgba buffer.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        flash::utils::trace("PNG not written to " + path + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace platform::backend
