#pragma once
#include "platform/image/ImageDecoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform::image::detail {

// One trace line "Image decode error - <format>: <why>".
void decodeError(std::string_view format, std::string_view why);

// True when a w x h image is positive and within BitmapData's caps, in 64 bits; else a trace.
bool sizeWithinCaps(int64_t width, int64_t height, std::string_view format);

// True when `available` input bytes reach `needed`, the fewest that can hold a w x h image in its
// format; else a trace. Keeps a lying header from allocating a canvas its data could never fill.
bool inputCanHold(int64_t width, int64_t height, uint64_t needed, size_t available, std::string_view format);

// The fewest bytes that hold `pixels` when at most `pixelsPerByte` fit in one.
inline uint64_t bytesFor(uint64_t pixels, uint64_t pixelsPerByte) {
    return (pixels + pixelsPerByte - 1) / pixelsPerByte;
}

// A new w x h bitmap (sizes already checked); null with a trace when memory runs out.
std::shared_ptr<flash::display::BitmapData> allocateCanvas(int64_t width, int64_t height, bool transparent,
                                                           std::string_view format);

// Straight ARGB32 values -> premultiplied, in place (the rounding of BitmapData::premultiply).
void premultiplyPixels(uint32_t* pixels, size_t count);

// Puts alpha[i] into the alpha of pixels[i] (whose colour is opaque ARGB32) and makes the colour
// premultiplied: multiplied by it, or, for colour made premultiplied already, clamped to it.
void applyAlphaPlane(uint32_t* pixels, const uint8_t* alpha, size_t count, AlphaColour colour);

} // namespace platform::image::detail
