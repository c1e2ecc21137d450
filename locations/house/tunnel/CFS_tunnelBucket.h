#pragma once
#include "framework/kit/FrameObject.h"

// What the flashlight shows in the tunnel: the exit, and the bucket where the well dropped it
// (1 none, 2..4 at one of three spots). Its whole clip is hidden while the tunnel is dark, and so
// are its hotspots.
class CFS_tunnelBucket : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onBucket();

protected:
    kit::States states() override;
    kit::State always() override;
};
