#pragma once
#include "framework/kit/FrameObject.h"

// The vice on the shed's bench: 1 the wrench in the closed vice, no crank; 2 the crank fitted;
// 3 the wrench taken, the crank still fitted; 4 both taken. It leads to the vice close-up.
class CFS_sceneVice : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onViceClicked();

protected:
    kit::State always() override;
};
