#pragma once
#include "framework/kit/FrameObject.h"

// The gap under the cellar door: 1 empty, 2 the newspaper sliding under, 3 lying there, 4 the key
// has dropped onto it (stored by the keyhole), 5 pulled back, 6 back with the key on it.
class CFS_newspaper : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onClickKey();
    virtual void onNewsDrop();

protected:
    kit::States states() override;
};
