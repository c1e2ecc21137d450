#pragma once
#include "framework/kit/FrameObject.h"

// The fuse box behind its lid: 1 lid screwed on, 2 lid falling, 3 the burnt fuse in its slot
// (the pliers pull it), 4 the slot empty (takes the new fuse), 5 the new fuse in: power.
class CFS_fusebox : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onFuseDrop();
    virtual void onPliersUsed();
    virtual void onLidOff();

protected:
    kit::States states() override;

private:
    void traceLid();
};
