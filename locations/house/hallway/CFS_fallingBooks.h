#pragma once
#include "framework/kit/FrameObject.h"

// The hallway's bookcase: 1 books in place, 2 fallen. It always shows what the bookcase close-up
// stored, so it needs no store of its own to be right.
class CFS_fallingBooks : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;
    void init() override;

protected:
    kit::State always() override;
};
