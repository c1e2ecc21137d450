#pragma once
#include "framework/kit/Location.h"

class CDragDoorHandle;
class CFS_childBedLock;
class CPause;

// Close-up of the child's bedroom door from the upper landing: the padlock, the latch, and the
// handle pushed down anticlockwise, which opens the door once the padlock is off (then the game
// goes back to the landing, whose door now leads into the bedroom).
class CChildBedlock_scene : public kit::Location {
    CORECODE_REFLECT
public:
    static constexpr double kHandleMaxAngle = 30;

    CChildBedlock_scene();
    void init() override;

    virtual void onHandlePulled();

    std::shared_ptr<CDragDoorHandle> m_pHandle;
    std::shared_ptr<CFS_childBedLock> m_pLock;
    std::shared_ptr<CPause> m_pPause;

protected:
    kit::SceneTable table() override;
};
