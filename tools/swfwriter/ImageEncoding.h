#pragma once
#include <cstdint>
#include <vector>

namespace swfwriter {

// JPEG bytes of an image given as ARGB pixels, row by row (alpha is ignored), made with libjpeg-turbo.
// Empty when encoding fails.
std::vector<uint8_t> encodeJpeg(int width, int height, const std::vector<uint32_t>& argb, int quality = 90);

// A zlib stream of the bytes.
std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& bytes);

} // namespace swfwriter
