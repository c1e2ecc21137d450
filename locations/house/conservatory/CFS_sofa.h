#pragma once
#include "framework/kit/FrameObject.h"

// The sofa in the conservatory (one state): it leads to its close-up.
class CFS_sofa : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onSofaClicked();

protected:
    kit::States states() override;
};
