#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace demodata {

// PNG files made with libpng.
class PngEncoder {
public:
    // An 8-bit RGBA PNG of straight ARGB pixels, row by row; empty with `error` set on failure.
    static std::vector<uint8_t> encode(int width, int height, const std::vector<uint32_t>& argb, std::string& error);
};

} // namespace demodata
