#pragma once
#include "framework/kit/FrameObject.h"

// The conservatory's broken window: 1 glass still in the frame, 2 the glass cleared; in both it
// leads to its close-up.
class CFS_consWindow : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onWindowClicked();

protected:
    kit::State always() override;
};
