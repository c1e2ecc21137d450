#pragma once
#include "framework/kit/FrameObject.h"

// The papers on the bureau shelf: 1 on the shelf, 2 moved, 3 the letter showing, 4 the bureau key.
class CFS_bureauPaper : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onClickKey();

protected:
    kit::States states() override;
};
