#pragma once
#include "framework/kit/FrameObject.h"

// The view through the telescope: 1 blurred (no lens), 2 sharp.
class CFS_lensLook : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onBlurClick();

protected:
    kit::States states() override;
    void onState(int n) override;
};
