#pragma once
#include "framework/kit/FrameObject.h"

// The telephone's cord: 1 cut (the tape mends it), 2 mended with the handset down, 3 the handset
// lifted by a press anywhere on the scene. Lifting is only shown, never stored: every visit finds
// the handset down again.
class CFS_phoneWire : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    static constexpr int kLifted = 3;

    virtual void liftPhone();
    virtual void onTapeDrop();
    virtual void onWireClick();

protected:
    kit::States states() override;
    void onState(int n) override;
};
