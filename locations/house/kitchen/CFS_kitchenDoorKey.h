#pragma once
#include "framework/kit/FrameObject.h"

class CPause;

// The back door's lock and handle: 1 locked; 3 the kitchen key turning; 4 unlocked (2 is not
// used). The key reaches the lock only once the middle plank is off; the handle opens the door
// once the lock is open and every nail is out, and the game goes back to the kitchen.
class CFS_kitchenDoorKey : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onKeyTurned();
    virtual void onKeyDropped();
    virtual void onHandleClicked();
    void destructor() override;

    std::shared_ptr<CPause> m_pPause;

protected:
    kit::States states() override;
    kit::State always() override;
};
