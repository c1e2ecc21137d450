#pragma once
#include "platform/image/ImageDecoder.h"

namespace platform::image::detail {

// The JPEG branch of decodeImage (see there).
std::shared_ptr<flash::display::BitmapData> decodeJpeg(const uint8_t* bytes, size_t size, const uint8_t* alphaPlane,
                                                       size_t alphaSize, AlphaPlaneFormat format);

} // namespace platform::image::detail
