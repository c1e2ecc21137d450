#pragma once
#include "framework/kit/FrameObject.h"

// The boot's light: 1 in place (a click knocks it off), 2 falling, 3 fallen.
class CFS_carLight : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onLightOff();
    virtual void onLightClick();

protected:
    kit::States states() override;
};
