#pragma once
#include "framework/kit/FrameObject.h"

// The drawer and cupboard as the kitchen shows them: 1 the drawer without its knob, 2 the knob
// fitted. Either way they open their close-up.
class CFS_kitchenCupboard : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onCupboardClicked();

protected:
    kit::State always() override;
};
