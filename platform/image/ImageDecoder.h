#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace flash::display {
class BitmapData;
}

namespace platform::image {

enum class ImageFormat { Unknown, Jpeg, Png, Gif };

// Recognises the format from the first bytes. A JPEG may start with the stray end/start marker
// pair FF D9 FF D8 that old SWF exporters wrote in front of the real FF D8.
ImageFormat sniffImageFormat(const uint8_t* bytes, size_t size);

// How the bytes passed as a separate alpha plane are stored.
enum class AlphaCompression {
    None, // w*h bytes, one per pixel, row by row
    Zlib, // a zlib stream that inflates to exactly w*h bytes (inflated here, bounded by w*h)
};

// How the colour of a JPEG relates to its separate alpha plane.
enum class AlphaColour {
    Straight,      // colour is not yet multiplied by the alpha: it is multiplied here
    Premultiplied, // colour was multiplied when the file was made: it is kept, only clamped to the alpha
};

// DefineBitsJPEG3 data in a SWF file is {Zlib, Premultiplied}; a JPEG with a raw plane of straight
// alpha (the engine's own tag) is the default {None, Straight}.
struct AlphaPlaneFormat {
    AlphaCompression compression = AlphaCompression::None;
    AlphaColour colour = AlphaColour::Straight;
};

// Decodes a JPEG, PNG or GIF (sniffed from the bytes) into a new bitmap in BitmapData's own format,
// premultiplied ARGB32, without an intermediate copy.
//
// alphaPlane: an optional separate alpha plane for a JPEG, as `format` describes it. alphaSize 0
// means no plane, whatever the pointer. Its size must match the image exactly (w*h bytes once
// inflated). PNG and GIF carry their own alpha, so a plane passed with them is ignored (traced).
//
// JPEG: decoded by TurboJPEG straight into the bitmap; a truncated or damaged stream is refused
// (the one warning accepted is "extraneous bytes", where the image is still whole). A stream that
// holds its tables in a first SOI..EOI block followed by the image block is joined.
// PNG: every colour type and depth, tRNS, 16-bit scaled to 8, interlacing; gamma is ignored.
// GIF: the first frame on a canvas of the logical screen (grown to hold the frame), its
// transparent index and pixels outside the frame transparent.
//
// Every size is checked in 64 bits against BitmapData's caps before anything is allocated, and the
// input must hold at least the bytes that its format needs for that many pixels at the best
// compression the format can reach (deflate 1032:1, LZW under 2731 pixels a byte, Huffman-coded
// JPEG one bit per 8x8 block), so a few hostile header bytes cannot ask for hundreds of megabytes.
// Any failure gives one trace line starting "Image decode error - " and null; nothing throws.
std::shared_ptr<flash::display::BitmapData> decodeImage(const uint8_t* bytes, size_t size,
                                                        const uint8_t* alphaPlane = nullptr, size_t alphaSize = 0,
                                                        AlphaPlaneFormat format = {});

} // namespace platform::image
