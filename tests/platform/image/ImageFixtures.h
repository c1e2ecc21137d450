#pragma once
// Test images encoded at test time with the same libraries the decoder uses.
#include "tests/support/TraceCapture.h"

#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <gif_lib.h>
#include <optional>
#include <png.h>
#include <stdexcept>
#include <string>
#include <turbojpeg.h>
#include <vector>
#include <zlib.h>

namespace quillane::test {

using Bytes = std::vector<uint8_t>;

inline uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }
inline uint32_t channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// Opaque straight ARGB pixels -> JPEG (4:4:4, so flat 8x8 blocks come back within a few levels).
inline Bytes encodeJpeg(const std::vector<uint32_t>& pixels, int width, int height, int quality = 100) {
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    constexpr int format = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;
    const int rc = tjCompress2(tj, reinterpret_cast<const unsigned char*>(pixels.data()), width, width * 4, height,
                               format, &out, &size, TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    Bytes jpeg(out, out + size);
    tjFree(out);
    tjDestroy(tj);
    if (rc != 0) throw std::runtime_error("tjCompress2 failed");
    return jpeg;
}

inline Bytes encodeGreyJpeg(const std::vector<uint8_t>& grey, int width, int height) {
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(tj, grey.data(), width, width, height, TJPF_GRAY, &out, &size, TJSAMP_GRAY, 100, 0);
    Bytes jpeg(out, out + size);
    tjFree(out);
    tjDestroy(tj);
    if (rc != 0) throw std::runtime_error("tjCompress2 failed");
    return jpeg;
}

// Offset of the first marker `code` in the header segments of a JPEG, or nothing.
inline std::optional<size_t> findJpegMarker(const Bytes& jpeg, uint8_t code) {
    size_t pos = 2;
    while (pos + 4 <= jpeg.size() && jpeg[pos] == 0xFF) {
        if (jpeg[pos + 1] == code) return pos;
        if (jpeg[pos + 1] == 0xDA) break;
        pos += 2 + (size_t(jpeg[pos + 2]) << 8 | jpeg[pos + 3]);
    }
    return std::nullopt;
}

// The same image written the old SWF way: quantisation and Huffman tables in an SOI..EOI block
// of their own, then SOI and the rest of the image.
inline Bytes splitTablesFromImage(const Bytes& jpeg) {
    Bytes tables{0xFF, 0xD8}, image{0xFF, 0xD8};
    size_t pos = 2;
    while (jpeg[pos + 1] != 0xDA) {
        const size_t end = pos + 2 + (size_t(jpeg[pos + 2]) << 8 | jpeg[pos + 3]);
        Bytes& to = (jpeg[pos + 1] == 0xDB || jpeg[pos + 1] == 0xC4) ? tables : image;
        to.insert(to.end(), jpeg.begin() + ptrdiff_t(pos), jpeg.begin() + ptrdiff_t(end));
        pos = end;
    }
    image.insert(image.end(), jpeg.begin() + ptrdiff_t(pos), jpeg.end());
    tables.insert(tables.end(), {0xFF, 0xD9});
    tables.insert(tables.end(), image.begin(), image.end());
    return tables;
}

inline void setJpegSize(Bytes& jpeg, int width, int height) {
    const size_t sof = *findJpegMarker(jpeg, 0xC0);
    jpeg[sof + 5] = uint8_t(height >> 8);
    jpeg[sof + 6] = uint8_t(height);
    jpeg[sof + 7] = uint8_t(width >> 8);
    jpeg[sof + 8] = uint8_t(width);
}

// A PNG described by its samples, as the file stores them (before any expansion).
struct PngImage {
    int width = 0, height = 0;
    int colourType = PNG_COLOR_TYPE_RGB;
    int depth = 8;
    bool interlace = false;
    std::vector<std::vector<int>> samples; // per pixel, row by row: one value per channel
    std::vector<uint8_t> packed;           // or the rows already packed, for large plain images
    std::vector<png_color> palette;
    std::vector<uint8_t> paletteAlpha; // tRNS of a palette image
    std::optional<png_color_16> key;   // tRNS of a grey or RGB image

    int channels() const {
        switch (colourType) {
            case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
            case PNG_COLOR_TYPE_RGB: return 3;
            case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
            default: return 1;
        }
    }
};

inline void appendToPng(png_structp png, png_bytep data, size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

inline Bytes encodePng(const PngImage& img) {
    // Rows packed as the file stores them: sub-byte samples from the high bits, 16-bit big-endian.
    const int bitsPerPixel = img.depth * img.channels();
    const size_t rowBytes = (size_t(img.width) * size_t(bitsPerPixel) + 7) / 8;
    std::vector<png_byte> packed = img.packed;
    if (packed.empty()) packed.resize(rowBytes * size_t(img.height), 0);
    for (int y = 0; y < img.height && img.packed.empty(); ++y) {
        for (int x = 0; x < img.width; ++x) {
            const auto& s = img.samples[size_t(y) * size_t(img.width) + size_t(x)];
            for (int c = 0; c < img.channels(); ++c) {
                const size_t bit = size_t(x) * size_t(bitsPerPixel) + size_t(c) * size_t(img.depth);
                png_byte* row = &packed[size_t(y) * rowBytes];
                if (img.depth == 16) {
                    row[bit / 8] = png_byte(s[size_t(c)] >> 8);
                    row[bit / 8 + 1] = png_byte(s[size_t(c)]);
                } else {
                    row[bit / 8] |= png_byte(s[size_t(c)] << (8 - img.depth - int(bit % 8)));
                }
            }
        }
    }
    std::vector<png_bytep> rows(size_t(img.height));
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = &packed[y * rowBytes];

    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not write the fixture");
    }
    png_set_write_fn(png, &out, appendToPng, nullptr);
    png_set_IHDR(png, info, png_uint_32(img.width), png_uint_32(img.height), img.depth, img.colourType,
                 img.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!img.palette.empty()) png_set_PLTE(png, info, img.palette.data(), int(img.palette.size()));
    if (!img.paletteAlpha.empty())
        png_set_tRNS(png, info, img.paletteAlpha.data(), int(img.paletteAlpha.size()), nullptr);
    if (img.key) png_set_tRNS(png, info, nullptr, 0, &*img.key);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Rewrites the IHDR size and its checksum, so libpng reads the new size as genuine.
inline void setPngSize(Bytes& png, uint32_t width, uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        png[16 + size_t(i)] = uint8_t(width >> (24 - 8 * i));
        png[20 + size_t(i)] = uint8_t(height >> (24 - 8 * i));
    }
    const uint32_t crc = uint32_t(crc32(0, &png[12], 17));
    for (int i = 0; i < 4; ++i) png[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
}

struct GifImage {
    int screenWidth = 0, screenHeight = 0;
    int left = 0, top = 0, width = 0, height = 0;
    bool interlace = false;
    int transparent = -1;
    std::vector<GifColorType> colours; // a power of two entries
    std::vector<uint8_t> indices;      // width * height, row by row

    // Where the image descriptor's width field lies in the encoded file.
    size_t frameSizeOffset() const { return 13 + 3 * colours.size() + (transparent >= 0 ? 8 : 0) + 5; }
};

inline int appendToGif(GifFileType* gif, const GifByteType* data, int size) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + size);
    return size;
}

inline Bytes encodeGif(const GifImage& img) {
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendToGif, &error);
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(int(img.colours.size()), img.colours.data());
    bool ok = EGifPutScreenDesc(gif, img.screenWidth, img.screenHeight, 8, 0, map) == GIF_OK;
    GifFreeMapObject(map);
    if (img.transparent >= 0) {
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, img.transparent};
        GifByteType block[4];
        EGifGCBToExtension(&gcb, block);
        ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, img.left, img.top, img.width, img.height, img.interlace, nullptr) == GIF_OK;
    // An interlaced frame is written in its pass order: rows 0,8,.. then 4,12,.. then 2,6,.. then 1,3,..
    std::vector<int> order;
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < (img.interlace ? 4 : 1); ++pass)
        for (int y = img.interlace ? starts[pass] : 0; y < img.height; y += img.interlace ? steps[pass] : 1)
            order.push_back(y);
    for (int y : order) {
        auto* row = const_cast<GifPixelType*>(&img.indices[size_t(y) * size_t(img.width)]);
        ok = ok && EGifPutLine(gif, row, img.width) == GIF_OK;
    }
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    if (!ok) throw std::runtime_error("giflib could not write the fixture");
    return out;
}

inline Bytes zlibCompress(const Bytes& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size);
    if (compress(out.data(), &size, raw.data(), uLong(raw.size())) != Z_OK) throw std::runtime_error("compress");
    out.resize(size);
    return out;
}

} // namespace quillane::test
