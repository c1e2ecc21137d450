/*
 * Shared pieces of the image decoders. The size and input-length checks return false after tracing
 * through decodeError. Canvas allocation turns bad_alloc into null with a trace. The pixel
 * conversions turn straight or already premultiplied colour into premultiplied ARGB32, using an
 * exact byte rounding of c * a / 255.
 */
#include "platform/image/DecodeSupport.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <new>
#include <string>

namespace platform::image::detail {
namespace {
// round(c * a / 255) for bytes, exactly, without a division (so the loops vectorise).
inline uint32_t mulDiv255(uint32_t c, uint32_t a) {
    // Example c = 255, a = 128: t = 32768, t + (t >> 8) = 32896, and 32896 >> 8 = 128, which is
    // round(255 * 128 / 255).
    const uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

std::string sizeText(int64_t width, int64_t height) { return std::to_string(width) + " x " + std::to_string(height); }
} // namespace

void decodeError(std::string_view format, std::string_view why) {
    std::string line = "Image decode error - ";
    line += format;
    line += ": ";
    line += why;
    flash::utils::trace(line);
}

bool sizeWithinCaps(int64_t width, int64_t height, std::string_view format) {
    using flash::display::BitmapData;
    if (width <= 0 || height <= 0) {
        decodeError(format, "empty image size " + sizeText(width, height));
        return false;
    }
    // Each side and the pixel count are capped separately, so a thin image under MAX_PIXELS is
    // still refused when one side exceeds MAX_SIDE.
    if (width > BitmapData::MAX_SIDE || height > BitmapData::MAX_SIDE || width * height > BitmapData::MAX_PIXELS) {
        decodeError(format, "image size " + sizeText(width, height) + " is over the limit");
        return false;
    }
    return true;
}

bool inputCanHold(int64_t width, int64_t height, uint64_t needed, size_t available, std::string_view format) {
    if (needed <= available) return true;
    decodeError(format, "image size " + sizeText(width, height) + " needs at least " + std::to_string(needed) +
                            " bytes of data, there are " + std::to_string(available));
    return false;
}

std::shared_ptr<flash::display::BitmapData> allocateCanvas(int64_t width, int64_t height, bool transparent,
                                                           std::string_view format) {
    // A huge canvas can make make_shared throw bad_alloc; catching it gives callers the same
    // null-with-trace result as every other failure.
    try {
        auto bitmap = std::make_shared<flash::display::BitmapData>(int(width), int(height), transparent, 0);
        if (!bitmap->valid()) return nullptr; // BitmapData traced it
        return bitmap;
    } catch (const std::bad_alloc&) {
        decodeError(format, "out of memory for " + sizeText(width, height));
        return nullptr;
    }
}

void premultiplyPixels(uint32_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        const uint32_t a = p >> 24;
        // Multiplying by 255 leaves every channel as it is, so opaque pixels are skipped; alpha 0
        // turns all colour to 0.
        if (a == 255) continue;
        pixels[i] = (a << 24) | (mulDiv255((p >> 16) & 0xFF, a) << 16) | (mulDiv255((p >> 8) & 0xFF, a) << 8) |
                    mulDiv255(p & 0xFF, a);
    }
}

void applyAlphaPlane(uint32_t* pixels, const uint8_t* alpha, size_t count, AlphaColour colour) {
    // Premultiplied ARGB needs each channel at or below its alpha, so a stored channel of 0xC8
    // under alpha 0x80 becomes 0x80.
    if (colour == AlphaColour::Premultiplied) {
        for (size_t i = 0; i < count; ++i) {
            const uint32_t p = pixels[i], a = alpha[i];
            pixels[i] = (a << 24) | (std::min((p >> 16) & 0xFF, a) << 16) | (std::min((p >> 8) & 0xFF, a) << 8) |
                        std::min(p & 0xFF, a);
        }
        return;
    }
    // The alpha byte already in pixels[i] is discarded; only the plane's byte is used, both as the
    // new alpha and as the multiplier.
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i], a = alpha[i];
        pixels[i] = (a << 24) | (mulDiv255((p >> 16) & 0xFF, a) << 16) | (mulDiv255((p >> 8) & 0xFF, a) << 8) |
                    mulDiv255(p & 0xFF, a);
    }
}

} // namespace platform::image::detail
