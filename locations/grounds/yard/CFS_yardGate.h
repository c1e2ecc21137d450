#pragma once
#include "framework/kit/FrameObject.h"

// The yard gate: 1 locked (its padlock close-up), 2 open (the way to the woodland).
class CFS_yardGate : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onGateClicked();

protected:
    kit::State always() override;
};
