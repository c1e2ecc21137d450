#pragma once
#include "framework/kit/FrameObject.h"

// The car's right sun visor: 1 up, 2 down, showing the car keys tucked behind it until they are
// taken. Turned down for this visit only: every visit finds it up.
class CFS_carBlindR : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onClickCarKeys();
    virtual void onBlindClick();

protected:
    kit::States states() override;
    kit::State always() override;
};
