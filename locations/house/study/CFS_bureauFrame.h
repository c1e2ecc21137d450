#pragma once
#include "framework/kit/FrameObject.h"

// The picture frame inside the bureau drawer: 1 in place, 2 sliding, 3 slid aside.
class CFS_bureauFrame : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onFrameMoved();
    virtual void onFrameClick();

protected:
    kit::States states() override;
};
