#pragma once
#include "framework/kit/FrameObject.h"

// The bathroom floor: 1 whole (its close-up, or the sledgehammer straight away), 2 broken open,
// the way down into the study.
class CFS_bathroomFloor : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onFloorClicked();
    virtual void onHammerDropped();

protected:
    kit::States states() override;
};
