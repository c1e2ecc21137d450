#pragma once
#include "framework/kit/FrameObject.h"

// The shed lock's lights: 1 off, 2 on (the puzzle lights them when it opens). A picture only.
class CFS_shedLockLights : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;
};
