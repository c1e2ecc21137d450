#pragma once
#include "framework/kit/FrameObject.h"

// A book in the bureau: 1 in its row, 2 pulled out.
class CFS_bureauPullBook : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

protected:
    kit::States states() override;
};
