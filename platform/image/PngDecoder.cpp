#include "platform/image/PngDecoder.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/image/DecodeSupport.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <png.h>
#include <vector>

namespace platform::image::detail {
namespace {
constexpr std::string_view kFormat = "PNG";

// libpng reports errors by jumping back to the setjmp of the call that failed. Everything it calls
// back into lives in this plain struct, and the functions that call setjmp hold no objects with
// destructors, so the jump skips nothing that needs cleaning up.
struct PngSource {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    size_t pos = 0;
    char error[256] = "";
};

struct PngLayout {
    png_uint_32 width = 0, height = 0;
    int fileBitsPerPixel = 0; // as stored, before the transformations
    bool hasAlpha = false;
};

void readFromMemory(png_structp png, png_bytep out, size_t count) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > src->size - src->pos) png_error(png, "the file ends early");
    std::memcpy(out, src->bytes + src->pos, count);
    src->pos += count;
}

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto* src = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(src->error, sizeof src->error, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

// Warnings are about ancillary data (colour profiles, text) the game does not use.
void onWarning(png_structp, png_const_charp) {}

// Reads the header and sets the transformations that turn any PNG into 8-bit native ARGB32 rows.
bool readLayout(png_structp png, png_infop info, PngLayout* layout) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
    const int fileBitsPerPixel = depth * png_get_channels(png, info);
    bool hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0;
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
        hasAlpha = true;
    }
    if (depth == 16) png_set_scale_16(png);
    if (!(colourType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        if (!hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        if (hasAlpha)
            png_set_swap_alpha(png);
        else
            png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected row layout");
    layout->width = width;
    layout->height = height;
    layout->fileBitsPerPixel = fileBitsPerPixel;
    layout->hasAlpha = hasAlpha;
    return true;
}

bool readRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

// The compressed pixel bytes present: the sum of the IDAT chunk bodies, as far as the file goes.
uint64_t pixelDataBytes(const uint8_t* bytes, size_t size) {
    uint64_t total = 0;
    for (uint64_t pos = 8; pos + 8 <= size;) {
        const uint64_t length = uint64_t(bytes[pos]) << 24 | uint32_t(bytes[pos + 1]) << 16 |
                                uint32_t(bytes[pos + 2]) << 8 | bytes[pos + 3];
        if (std::memcmp(bytes + pos + 4, "IDAT", 4) == 0) total += std::min<uint64_t>(length, size - pos - 8);
        pos += 12 + length;
    }
    return total;
}

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};
} // namespace

std::shared_ptr<flash::display::BitmapData> decodePng(const uint8_t* bytes, size_t size) {
    PngSource source{bytes, size, 0, ""};
    PngReader reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onError, onWarning);
    if (reader.png) reader.info = png_create_info_struct(reader.png);
    if (!reader.png || !reader.info) {
        decodeError(kFormat, "libpng could not start");
        return nullptr;
    }
    png_set_read_fn(reader.png, &source, readFromMemory);
    png_set_user_limits(reader.png, flash::display::BitmapData::MAX_SIDE, flash::display::BitmapData::MAX_SIDE);
    png_set_chunk_malloc_max(reader.png, size_t(8) << 20); // bounds inflated text and profile chunks

    PngLayout layout;
    if (!readLayout(reader.png, reader.info, &layout)) {
        decodeError(kFormat, source.error);
        return nullptr;
    }
    if (!sizeWithinCaps(layout.width, layout.height, kFormat)) return nullptr;
    // Deflate never packs more than 1032 bytes into one.
    const uint64_t rawBytes = (uint64_t(layout.width) * layout.height * uint64_t(layout.fileBitsPerPixel) + 7) / 8;
    if (!inputCanHold(layout.width, layout.height, bytesFor(rawBytes, 1032), pixelDataBytes(bytes, size), kFormat))
        return nullptr;
    auto bitmap = allocateCanvas(layout.width, layout.height, layout.hasAlpha, kFormat);
    if (!bitmap) return nullptr;
    uint32_t* pixels = bitmap->data();
    std::vector<png_bytep> rows(layout.height);
    for (png_uint_32 y = 0; y < layout.height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(pixels + size_t(y) * layout.width);
    if (!readRows(reader.png, rows.data())) {
        decodeError(kFormat, source.error);
        return nullptr;
    }
    if (layout.hasAlpha) premultiplyPixels(pixels, size_t(layout.width) * layout.height);
    bitmap->markChanged();
    return bitmap;
}

} // namespace platform::image::detail
