#pragma once
#include "framework/kit/FrameObject.h"

// The water in the blocked sink: 1 full, taking the plunger; 2 draining; 3 empty, with the crowbar
// at the bottom.
class CFS_sinkWater : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onCollectCrowbar();
    virtual void onWaterGone();
    virtual void onDropPlunger();
    virtual void onWaterClicked();

protected:
    kit::States states() override;
};
