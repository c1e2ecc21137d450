/*
 * Picks a decoder from the leading magic bytes and passes the whole buffer to it. Only JPEG
 * receives the separate alpha plane; a plane given with PNG or GIF is traced and dropped.
 */
#include "platform/image/ImageDecoder.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/utils/Trace.h"
#include "platform/image/DecodeSupport.h"
#include "platform/image/GifDecoder.h"
#include "platform/image/JpegDecoder.h"
#include "platform/image/PngDecoder.h"

#include <cstring>

namespace platform::image {

ImageFormat sniffImageFormat(const uint8_t* bytes, size_t size) {
    // A null pointer is Unknown whatever the size; decodeImage then reports "no bytes" only when
    // the size is 0 as well.
    if (!bytes) return ImageFormat::Unknown;
    // The size test comes first, so memcmp never reads past a buffer shorter than the magic.
    auto startsWith = [&](const char* magic, size_t n) { return size >= n && std::memcmp(bytes, magic, n) == 0; };
    // The six-byte form does not start with FF D8, so it needs its own test; decodeJpeg cuts the
    // stray pair off before decoding.
    if (startsWith("\xFF\xD8", 2) || startsWith("\xFF\xD9\xFF\xD8\xFF\xD8", 6)) return ImageFormat::Jpeg;
    if (startsWith("\x89PNG\r\n\x1A\n", 8)) return ImageFormat::Png;
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6)) return ImageFormat::Gif;
    return ImageFormat::Unknown;
}

std::shared_ptr<flash::display::BitmapData> decodeImage(const uint8_t* bytes, size_t size, const uint8_t* alphaPlane,
                                                        size_t alphaSize, AlphaPlaneFormat format) {
    const ImageFormat kind = sniffImageFormat(bytes, size);
    // JPEG is handled first because it is the one branch that takes the alpha plane and its
    // format.
    if (kind == ImageFormat::Jpeg) return detail::decodeJpeg(bytes, size, alphaPlane, alphaSize, format);
    if (kind == ImageFormat::Unknown) {
        detail::decodeError("image", size == 0 ? "no bytes" : "not a JPEG, PNG or GIF");
        return nullptr;
    }
    // PNG and GIF bring their own transparency; a separate plane belongs to JPEG data only.
    if (alphaPlane && alphaSize > 0)
        flash::utils::trace("Image decode: the separate alpha plane is ignored for a PNG or GIF image");
    return kind == ImageFormat::Png ? detail::decodePng(bytes, size) : detail::decodeGif(bytes, size);
}

} // namespace platform::image
