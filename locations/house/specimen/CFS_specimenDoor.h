#pragma once
#include "framework/kit/FrameObject.h"

class CDragDoorHandle;

// The specimen room door: 1 locked, 2 the key in the lock. The keyhole and the handle are there in
// every state; the handle opens the door once the key is in (or the door was opened before).
class CFS_specimenDoor : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;
    void init() override;
    void destructor() override;

    virtual void onKeyDropped();
    virtual void onKeyholeClicked();
    virtual void onSpecimenDoorClicked();

    std::shared_ptr<CDragDoorHandle> m_pDoorHandle;

protected:
    kit::States states() override;
};
