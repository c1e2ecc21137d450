/*
 * Frame navigation for the single-frame base timeline: currentLabel scans whatever currentLabels
 * returns, and the goto methods only clamp the frame number and set the playing flag.
 */
#include "platform/flash/display/MovieClip.h"

#include <algorithm>

namespace flash::display {

// One static empty list is shared by every clip of this base class.
std::shared_ptr<const std::vector<FrameLabel>> MovieClip::currentLabels() const {
    static const auto kNone = std::make_shared<const std::vector<FrameLabel>>();
    return kNone;
}

std::optional<std::string> MovieClip::currentLabel() const {
    std::optional<std::string> best;
    int bestFrame = 0;
    for (const auto& l : *currentLabels()) {
        // Keeps the latest label not past the current frame, and the first one when several share
        // a frame: labels at 1, 5, 5 with frame 7 give the first on 5.
        if (l.frame <= m_currentFrame && l.frame >= bestFrame && !(best && l.frame == bestFrame)) {
            best = l.name;
            bestFrame = l.frame;
        }
    }
    return best;
}

void MovieClip::gotoAndPlay(int frame) {
    // max(1, ...) keeps the range valid when totalFrames is 0 or less; frame 9 of 4 becomes 4.
    m_currentFrame = std::clamp(frame, 1, std::max(1, m_totalFrames));
    play();
}

// The label is not resolved; the frame stays the same and only playback starts.
void MovieClip::gotoAndPlay(const std::string&) { play(); }

void MovieClip::gotoAndStop(int frame) {
    m_currentFrame = std::clamp(frame, 1, std::max(1, m_totalFrames));
    stop();
}

void MovieClip::gotoAndStop(const std::string&) { stop(); }

} // namespace flash::display
