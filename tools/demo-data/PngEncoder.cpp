/*
 * Encodes a block of straight ARGB pixels as an 8-bit RGBA PNG held in memory. encode checks the
 * pixel count, reorders each pixel's bytes into RGBA, and builds one row pointer per line of that
 * buffer. It then has libpng write the file through a callback that appends to a byte vector.
 * Every failure, including a libpng error that jumps back to the setjmp point, returns an empty
 * vector with `error` set.
 */
#include "tools/demo-data/PngEncoder.h"

#include <png.h>

#include <csetjmp>

namespace demodata {
namespace {

// libpng's write callback: the io pointer is the output vector registered by png_set_write_fn, so
// each chunk libpng produces is appended to it in order.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The output is an in-memory vector, so there is nothing to flush.
void noFlush(png_structp) {}

} // namespace

std::vector<uint8_t> PngEncoder::encode(int width, int height, const std::vector<uint32_t>& argb, std::string& error) {
    // width is widened to size_t before the multiply, so the product is taken in size_t and not
    // int; a 3x2 picture needs exactly 6 pixels.
    if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * height) {
        error = "the picture has no pixels or the wrong number of them";
        return {};
    }
    // Reorders each pixel into RGBA byte order: 0x80FF2010 becomes the bytes FF 20 10 80 (red,
    // green, blue, alpha).
    std::vector<uint8_t> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const uint32_t c = argb[i];
        rgba[i * 4 + 0] = static_cast<uint8_t>(c >> 16);
        rgba[i * 4 + 1] = static_cast<uint8_t>(c >> 8);
        rgba[i * 4 + 2] = static_cast<uint8_t>(c);
        rgba[i * 4 + 3] = static_cast<uint8_t>(c >> 24);
    }
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // The info struct is only created once the write struct exists, so a null `info` covers both
    // failures.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "libpng could not start";
        return {};
    }
    // The row pointers point into `rgba`, which has to stay alive until png_write_image has
    // finished.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] = rgba.data() + static_cast<std::size_t>(y) * width * 4;
    // libpng long-jumps back here on any later error; the structs are destroyed and whatever was
    // written to `out` is discarded.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed while writing";
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Level 6 of zlib's 0 to 9 range.
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace demodata
