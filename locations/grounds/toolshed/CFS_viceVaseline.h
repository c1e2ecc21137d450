#pragma once
#include "framework/kit/FrameObject.h"

// The vice's screw thread: 1 dry (it takes the vaseline), 2 greased.
class CFS_viceVaseline : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onVaselineDropped();
    virtual void onVaselineClick();

protected:
    kit::States states() override;
};
