#pragma once
#include "framework/kit/FrameObject.h"

// The lobby's painting, as the safe close-up left it (1 whole, 2 canvas cut, 3 safe open); in
// every state it leads to the safe.
class CFS_safeLink : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onSafeClicked();

protected:
    kit::State always() override;
};
