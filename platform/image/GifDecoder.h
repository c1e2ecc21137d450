#pragma once
#include "platform/image/ImageDecoder.h"

namespace platform::image::detail {

// The GIF branch of decodeImage (see there).
std::shared_ptr<flash::display::BitmapData> decodeGif(const uint8_t* bytes, size_t size);

} // namespace platform::image::detail
