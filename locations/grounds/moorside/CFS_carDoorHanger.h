#pragma once
#include "framework/kit/FrameObject.h"

// The car door's lock seen through the window: 1 locked (the coat hanger reaches it), 2 the hanger
// lifting it, 3 unlocked.
class CFS_carDoorHanger : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onUnlock();
    virtual void onHangerDropped();

protected:
    kit::States states() override;
};
