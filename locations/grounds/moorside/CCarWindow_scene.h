#pragma once
#include "framework/kit/Location.h"

class CFS_carDoorHanger;

// The car's window close up: a coat hanger pushed through lifts the lock, and a pull on the door
// handle then opens the car.
class CCarWindow_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CCarWindow_scene();
    void destructor() override;

    virtual void onHandleClick();
    virtual void onHangerDroppedOnHandle();

    std::shared_ptr<CFS_carDoorHanger> m_pDoorUnlock;
    std::shared_ptr<CPause> m_pPause;

protected:
    kit::SceneTable table() override;
};
