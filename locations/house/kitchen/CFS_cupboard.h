#pragma once
#include "framework/kit/FrameObject.h"

// The cupboard under the drawer: 1 locked (the small key opens it, the kitchen key does not fit);
// 2 open, with the plunger inside.
class CFS_cupboard : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onCollectPlunger();
    virtual void onKitchenKeyOnCupboard();
    virtual void onOpenCupboard();
    virtual void onDoorClicked();

protected:
    kit::States states() override;
};
