#pragma once
#include "framework/kit/FrameObject.h"

// The cellar's picture of the fuse box, written only by the close-up: 1 the screwdriver in the
// box, 2 taken, 3 lid off, 4 the new fuse in. In every state it opens the close-up.
class CFS_sceneFusebox : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

protected:
    kit::State always() override;
};
