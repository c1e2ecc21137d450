#pragma once
#include "platform/flash/display/FrameLabel.h"
#include "platform/flash/display/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flash::display {

// A sprite with a timeline. This base has a single frame and no labels; the SWF timeline clip
// overrides the frame methods.
class MovieClip : public Sprite {
public:
    int currentFrame() const { return m_currentFrame; }
    int totalFrames() const { return m_totalFrames; }
    // The label of the current frame exactly; empty when that frame has none.
    const std::optional<std::string>& currentFrameLabel() const { return m_currentFrameLabel; }
    // The latest label at or before the current frame.
    std::optional<std::string> currentLabel() const;
    // Shared and read-only.
    virtual std::shared_ptr<const std::vector<FrameLabel>> currentLabels() const;
    bool isPlaying() const { return m_playing; }

    virtual void play() { m_playing = true; }
    virtual void stop() { m_playing = false; }
    virtual void nextFrame() {}
    virtual void prevFrame() {}
    virtual void gotoAndPlay(int frame);
    virtual void gotoAndPlay(const std::string& label);
    virtual void gotoAndStop(int frame);
    virtual void gotoAndStop(const std::string& label);

protected:
    int m_currentFrame = 1;
    int m_totalFrames = 1;
    std::optional<std::string> m_currentFrameLabel;
    bool m_playing = true;
};

} // namespace flash::display
