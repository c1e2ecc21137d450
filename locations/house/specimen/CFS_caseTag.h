#pragma once
#include "framework/kit/FrameObject.h"

// The tag in the butterfly case: 1 hanging over the small key, 2 swinging aside, 3 the key free.
class CFS_caseTag : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onKeyCollected();
    virtual void onTagMoved();

protected:
    kit::States states() override;
};
