#pragma once
#include <cstdint>
#include <vector>

namespace platform::video {

// One decoded video frame, converted for the stage: premultiplied ARGB32 in native byte order
// (opaque), tightly packed rows, at the size it is shown at.
struct VideoPicture {
    int width = 0;
    int height = 0;
    // Where the frame sits on the video's timeline, and how long it stays.
    double ptsMs = 0;
    double durationMs = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace platform::video
