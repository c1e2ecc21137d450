#pragma once
#include "framework/kit/FrameObject.h"

// The wrench in the vice: 1 held by the closed vice, 2 coming loose (shown while its animation
// runs; state 3 is stored at once), 3 free to take.
class CFS_wrench : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onWrenchCollected();
    virtual void onWrenchFreed();

protected:
    kit::States states() override;
};
