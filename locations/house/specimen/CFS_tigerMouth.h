#pragma once
#include "framework/kit/FrameObject.h"

// The tiger's mouth: 1 shut, 2 opening, 3 open with the kitchen key, 4 closing, 5 shut and empty.
// Each animation's end state is stored when it starts, so leaving mid-way keeps the result.
class CFS_tigerMouth : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onMouthClosed();
    virtual void onCollectKey();
    virtual void onMouthOpen();

protected:
    kit::States states() override;
};
