#pragma once
#include "framework/kit/FrameObject.h"

// The hole behind the wallpaper: 1 covered, 2 the paper torn away and the lens showing.
class CFS_wallHole : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onLensCollected();
    virtual void onTearWallpaper();

protected:
    kit::States states() override;
};
