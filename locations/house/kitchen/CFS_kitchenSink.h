#pragma once
#include "framework/kit/FrameObject.h"

// The sink as the kitchen shows it: 1 full of water, 2 drained. Either way it opens its close-up.
class CFS_kitchenSink : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onSinkClicked();

protected:
    kit::State always() override;
};
