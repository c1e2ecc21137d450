#pragma once
#include "framework/kit/FrameObject.h"

// The book on the desk: 1 shut, 2 open on a journal page.
class CFS_bureauTableBook : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

protected:
    kit::States states() override;
};
