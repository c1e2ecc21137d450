#pragma once
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

namespace platform::video {

// The largest rectangle of the picture's shape inside `view`, centred (bars above and below or
// beside it). Empty for a picture without a size.
inline VideoPlayer::PixelRect fitPicture(const VideoPlayer::PixelRect& view, int pictureWidth, int pictureHeight) {
    if (view.empty() || pictureWidth <= 0 || pictureHeight <= 0) return {};
    const double sx = double(view.width) / pictureWidth, sy = double(view.height) / pictureHeight;
    const double s = std::min(sx, sy);
    VideoPlayer::PixelRect r;
    r.width = std::clamp(static_cast<int>(std::lround(pictureWidth * s)), 1, view.width);
    r.height = std::clamp(static_cast<int>(std::lround(pictureHeight * s)), 1, view.height);
    r.x = view.x + (view.width - r.width) / 2;
    r.y = view.y + (view.height - r.height) / 2;
    return r;
}

} // namespace platform::video
