#pragma once
#include <string>

namespace flash::display {
class BitmapData;
}

namespace platform::backend {

// Saves a frame as an 8-bit RGBA PNG, so a test can check pixels and a person can look at a frame.
class PngWriter {
public:
    // False, with a trace line, when the bitmap is empty or the file cannot be written.
    static bool write(const flash::display::BitmapData& bitmap, const std::string& path);
};

} // namespace platform::backend
