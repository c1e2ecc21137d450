#pragma once
#include "framework/kit/FrameObject.h"

// The shack door's lock: 1 locked (the shack key fits it), 2 the key turning, 3 unlocked.
class CFS_shackDoorKey : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onKeyTurned();
    virtual void onKeyDropped();
    virtual void onKeyHoleClicked();

protected:
    kit::States states() override;
};
