#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::video {

// One decoded video frame, converted for the stage: premultiplied ARGB32 in native byte order
// (opaque), tightly packed rows, at the size it is shown at.
struct VideoPicture {
    int width = 0;
    int height = 0;
    // Where the frame sits on the video's timeline, and how long it stays.
    double ptsMs = 0;
    double durationMs = 0;
    // width x height pixels. Left uninitialised when made: the decoder writes every one.
    std::unique_ptr<std::uint32_t[]> pixels;

    void allocate(int w, int h) {
        width = w;
        height = h;
        pixels = std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t(w) * std::size_t(h));
    }
    std::size_t size() const { return std::size_t(width) * std::size_t(height); }
};

} // namespace platform::video
