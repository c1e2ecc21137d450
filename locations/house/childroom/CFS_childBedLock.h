#pragma once
#include "framework/kit/FrameObject.h"

class CPause;

// The padlock and latch on the child's bedroom door: 1 locked (takes the padlock key), 2 the key
// turning (stored as 3 at once), 3 the padlock off with the latch shut, 4 the latch open.
// Unlocking also makes the landing's door lead into the bedroom ("FS_childBedDoor" 2).
class CFS_childBedLock : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onLatchClick();
    virtual void onLockOpened();
    virtual void onLockClicked() {}
    virtual void lockDroppedSound();
    virtual void onKeyDropped();

    std::shared_ptr<CPause> m_pPause;

protected:
    kit::States states() override;
};
