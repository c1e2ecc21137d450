#pragma once
#include "framework/kit/FrameObject.h"

// The car's boot: 1 locked (the car keys open it), 2 open, with the turpentine and journal page 12
// inside.
class CFS_carBoot : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onJournalClicked();
    virtual void onClickTurps();
    virtual void onKeysDropped();
    virtual void onBootClicked();

protected:
    kit::States states() override;
};
