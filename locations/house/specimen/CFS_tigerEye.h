#pragma once
#include "framework/kit/FrameObject.h"

// The tiger's eye: 1 an empty socket that takes the ruby, 2 the ruby in it.
class CFS_tigerEye : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onRubyDropped();
    virtual void onTigerEyeClicked();

protected:
    kit::States states() override;
};
