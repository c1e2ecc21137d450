#pragma once
#include "framework/kit/FrameObject.h"

// The tap in the yard: 1 bare, 2 the hose on it, 3 the can under the hose (pictures written by the
// tap's close-up). In every state it leads to that close-up.
class CFS_yardTap : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onTapClicked();

protected:
    kit::State always() override;
};
