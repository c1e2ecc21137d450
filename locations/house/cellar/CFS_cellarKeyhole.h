#pragma once
#include "framework/kit/FrameObject.h"

class CDoorCover;

// The cellar door's keyhole: 1 the key inside, 2 the screwdriver pushes it out, 3 empty, 4 the
// key turning, 5 unlocked. Every state has a new swinging cover at the stored angle, movable in
// states 1 and 3 only; the keyhole can be reached while that angle keeps the cover aside.
class CFS_cellarKeyhole : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual bool checkKeyHoleAccess();
    virtual void onKeyTurned();
    virtual void onKeyDrop();
    virtual void onScrewdriverDrop();

    std::shared_ptr<CDoorCover> m_pLockCover;

protected:
    kit::States states() override;
    void onState(int n) override;
};
