#pragma once
#include "framework/kit/FrameObject.h"

// The tool shed's door: 1 locked (its lock close-up), 2 open (the shed inside).
class CFS_shedDoor : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onDoorClicked();
    virtual void onLockClicked();

protected:
    kit::States states() override;
};
