#pragma once
#include "framework/kit/FrameObject.h"

// The prelobby's vase: 1 whole (the hammer smashes it), 2 smashed with the specimen key in it.
class CFS_prelobbyVase : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onCollectKey();
    virtual void onDropHammer();

protected:
    kit::States states() override;
};
