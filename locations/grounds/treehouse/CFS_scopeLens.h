#pragma once
#include "framework/kit/FrameObject.h"

// The telescope's eyepiece mount: 1 without its lens, 2 the lens fitted (the view is sharp).
class CFS_scopeLens : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onLenseDropped();
    virtual void onLenseClick();

protected:
    kit::States states() override;
};
