#pragma once
#include "framework/kit/FrameObject.h"

// The lock box on the shed wall (its pictures written by its close-up); it leads to that
// close-up in every state.
class CFS_lockBox : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onLockBoxClick();

protected:
    kit::State always() override;
};
