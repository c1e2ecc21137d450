#pragma once
#include "framework/kit/FrameObject.h"
#include "locations/house/attic/ScrubCloth.h"

namespace corecode {
class CTimerCallback;
}

// The attic painting in its close-up: 1 dark (takes the turpentine), 2 a cloth scrubbing it clean
// (stored as 3 at once), 3 clean, with a caption the first time it is seen so. Cleaning it also
// loosens the specimen room's wallpaper ("FS_wallpaper" 2) and cleans the attic's picture of it.
class CFS_atticPainting : public kit::FrameObject {
    CORECODE_REFLECT
public:
    static constexpr double kClothFadeSeconds = 0.5;

    using FrameObject::FrameObject;

    virtual void resetRotVals();
    virtual void onPaintRevealed();
    // Every frame of the scrubbing: the cloth one step along its path.
    virtual void update();
    virtual void fadeOutCloth();
    virtual void onTurpentineDropped();
    virtual void onPaintClick();

    std::shared_ptr<flash::display::MovieClip> m_pScrubCloth;
    std::shared_ptr<corecode::CTimerCallback> m_pTimer;
    ScrubCloth m_cloth;

protected:
    kit::States states() override;
    void onState(int n) override;

private:
    void fadeCloth(double alpha);
};
