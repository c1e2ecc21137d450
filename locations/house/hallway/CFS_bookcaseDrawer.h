#pragma once
#include "framework/kit/FrameObject.h"

// The drawer below the book shelf: 1 shut, 2 open with the drawer handle.
class CFS_bookcaseDrawer : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

protected:
    kit::States states() override;
};
