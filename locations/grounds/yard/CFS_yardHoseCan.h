#pragma once
#include "framework/kit/FrameObject.h"

// The hose and the watering can at the yard tap: 1 bare tap, 2 hose attached, 3 can under the
// hose, 4 can filling, 5 can full, 6 can taken (hose still on), 7 water running out of the hose
// (shown only, never saved).
class CFS_yardHoseCan : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onCollectCan();
    virtual void onCanFilledUp();
    virtual void onCanDropped();
    virtual void onHoseDropped();
    virtual void onCanDroppedNoPipe();
    virtual void onHoseLinkClicked();

protected:
    kit::States states() override;
};
