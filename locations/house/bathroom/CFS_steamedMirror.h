#pragma once
#include "framework/kit/FrameObject.h"

// The mirror over the sink: 1 clear, 2 steaming up, 3 a number written on the steamed glass.
class CFS_steamedMirror : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onNumberVisible();

protected:
    kit::States states() override;
};
