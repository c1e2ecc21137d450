#pragma once
#include "framework/kit/FrameObject.h"

// The lock box on the tool shed's wall: 1 locked (the plastic key opens it), 2 open, with the
// fuse and journal page 7 inside.
class CFS_shedLockDoor : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onClickFuse();
    virtual void onJournalClicked();
    virtual void onDoorClicked();
    virtual void onKeyDropped();

protected:
    kit::States states() override;
};
