#include "platform/image/JpegDecoder.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/utils/ByteArray.h"
#include "platform/image/DecodeSupport.h"

#include <bit>
#include <cstring>
#include <string>
#include <turbojpeg.h>
#include <vector>

namespace platform::image::detail {
namespace {
constexpr std::string_view kFormat = "JPEG";

// One decompressor per thread, kept while it works: making one costs more than decoding a small
// image. After a failure it is replaced, because TurboJPEG can leave it halfway through a header.
class Decompressor {
public:
    static tjhandle get() {
        Decompressor& d = mine();
        if (!d.m_handle) d.m_handle = tjInitDecompress();
        return d.m_handle;
    }
    static void discard() {
        Decompressor& d = mine();
        if (d.m_handle) tjDestroy(d.m_handle);
        d.m_handle = nullptr;
    }
    ~Decompressor() {
        if (m_handle) tjDestroy(m_handle);
    }

private:
    static Decompressor& mine() {
        thread_local Decompressor d;
        return d;
    }
    tjhandle m_handle = nullptr;
};

// TurboJPEG reports libjpeg's warnings as failures too. Stray bytes between segments leave the image
// whole, so that warning is let through; every other one means lost pixels.
bool failed(tjhandle tj) {
    const std::string_view why = tjGetErrorStr2(tj);
    if (tjGetErrorCode(tj) == TJERR_WARNING && why.find("extraneous bytes") != std::string_view::npos) return false;
    decodeError(kFormat, why);
    return true;
}

// Replaces the decompressor when a decode that used it did not finish.
struct DiscardUnlessDone {
    bool done = false;
    ~DiscardUnlessDone() {
        if (!done) Decompressor::discard();
    }
};

// SWF exporters wrote JPEG streams that libjpeg stops on: a stray FF D9 FF D8 in front of the real
// start marker, and the tables in an SOI..EOI block of their own followed by the image's SOI.
// Cuts those pairs out; `joined` receives the tidied stream when anything had to go.
// Returns whether the frame header announces arithmetic coding.
bool tidyStream(const uint8_t*& bytes, size_t& size, std::vector<uint8_t>& joined) {
    bool arithmetic = false;
    if (size >= 6 && std::memcmp(bytes, "\xFF\xD9\xFF\xD8\xFF\xD8", 6) == 0) {
        bytes += 4;
        size -= 4;
    }
    // Walk the header segments up to the scan: a length field tells where each ends, so marker
    // bytes inside table data are never mistaken for an EOI.
    size_t pos = 2;
    while (pos + 4 <= size && bytes[pos] == 0xFF) {
        const uint8_t marker = bytes[pos + 1];
        if (marker == 0xFF) { // fill byte
            ++pos;
        } else if (marker == 0xD9) {
            if (bytes[pos + 2] != 0xFF || bytes[pos + 3] != 0xD8) break;
            if (joined.empty()) joined.assign(bytes, bytes + size);
            joined.erase(joined.begin() + ptrdiff_t(pos), joined.begin() + ptrdiff_t(pos) + 4);
            bytes = joined.data();
            size = joined.size();
        } else if (marker == 0xDA) {
            break;
        } else if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            pos += 2;
        } else {
            if (marker >= 0xC9 && marker <= 0xCF && marker != 0xCC) arithmetic = true;
            const size_t length = size_t(bytes[pos + 2]) << 8 | bytes[pos + 3];
            if (length < 2) break;
            pos += 2 + length;
        }
    }
    return arithmetic;
}

// Points `alpha` at w*h bytes of alpha, inflating into `scratch` when the plane is compressed.
bool prepareAlphaPlane(const uint8_t* plane, size_t planeSize, AlphaCompression compression, size_t expected,
                       std::vector<uint8_t>& scratch, const uint8_t*& alpha) {
    if (compression == AlphaCompression::Zlib) {
        // One byte over the expected size is enough to see that the stream is too long.
        if (!flash::utils::inflateZlib(plane, planeSize, scratch, expected + 1)) {
            decodeError(kFormat, "the alpha plane does not inflate to " + std::to_string(expected) + " bytes");
            return false;
        }
        plane = scratch.data();
        planeSize = scratch.size();
    }
    if (planeSize != expected) {
        decodeError(kFormat, "the alpha plane has " + std::to_string(planeSize) + " bytes, the image " +
                                 std::to_string(expected) + " pixels");
        return false;
    }
    alpha = plane;
    return true;
}
} // namespace

std::shared_ptr<flash::display::BitmapData> decodeJpeg(const uint8_t* bytes, size_t size, const uint8_t* alphaPlane,
                                                       size_t alphaSize, AlphaPlaneFormat format) {
    tjhandle tj = Decompressor::get();
    if (!tj) {
        decodeError(kFormat, "TurboJPEG could not start");
        return nullptr;
    }
    std::vector<uint8_t> joined;
    const bool arithmetic = tidyStream(bytes, size, joined);
    // TurboJPEG takes the size as an unsigned long; anything larger is not an image we made.
    if (size > 0x7FFFFFFFu) {
        decodeError(kFormat, "stream too large");
        return nullptr;
    }

    DiscardUnlessDone guard;
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(tj, bytes, (unsigned long)size, &width, &height, &subsampling, &colourspace) != 0 &&
        failed(tj))
        return nullptr;
    if (width == 0 && height == 0) { // the stream ended before a frame header
        decodeError(kFormat, "no image in the stream");
        return nullptr;
    }
    if (colourspace == TJCS_CMYK || colourspace == TJCS_YCCK) {
        decodeError(kFormat, "CMYK images are not supported");
        return nullptr;
    }

    if (!sizeWithinCaps(width, height, kFormat)) return nullptr;
    const size_t pixels = size_t(width) * size_t(height);
    // Huffman coding spends at least one bit on every 8x8 block of the full-resolution component.
    // An arithmetic coder has no such floor (and SWF files do not use it): a loose bound only.
    if (!inputCanHold(width, height, bytesFor(pixels, arithmetic ? 16384 : 512), size, kFormat)) return nullptr;
    const bool withAlpha = alphaSize > 0 && alphaPlane;
    std::vector<uint8_t> inflated;
    const uint8_t* alpha = nullptr;
    if (withAlpha && !prepareAlphaPlane(alphaPlane, alphaSize, format.compression, pixels, inflated, alpha))
        return nullptr;
    auto bitmap = allocateCanvas(width, height, withAlpha, kFormat);
    if (!bitmap) return nullptr;

    // The bitmap's native ARGB32 words are B, G, R, A in memory on little-endian machines.
    constexpr int pixelFormat = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;
    uint32_t* out = bitmap->data();
    if (tjDecompress2(tj, bytes, (unsigned long)size, reinterpret_cast<unsigned char*>(out), width, width * 4, height,
                      pixelFormat, TJFLAG_LIMITSCANS) != 0 &&
        failed(tj))
        return nullptr;
    guard.done = true;
    if (alpha) applyAlphaPlane(out, alpha, pixels, format.colour);
    bitmap->markChanged();
    return bitmap;
}

} // namespace platform::image::detail
