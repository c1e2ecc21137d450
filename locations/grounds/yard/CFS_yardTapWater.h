#pragma once
#include "framework/kit/FrameObject.h"

class CSimpleAnim;

// The water from the bare tap: 1 none, 2 gushing (shown only: the saved state stays 1, and the
// tap's close-up puts the picture back once the water stops).
class CFS_yardTapWater : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    // Not wired to anything: the close-up restores the picture itself.
    virtual void onWaterAnimDone();

protected:
    kit::States states() override;
};
