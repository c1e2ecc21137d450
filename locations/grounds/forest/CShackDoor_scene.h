#pragma once
#include "framework/kit/Location.h"

class CFS_shackDoorKey;

// The shack door close up: the lock takes the shack key, and a pull on the door ring then opens
// the door.
class CShackDoor_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CShackDoor_scene();
    void destructor() override;

    virtual void onHandleClick();

    std::shared_ptr<CPause> m_pPause;
    std::shared_ptr<CFS_shackDoorKey> m_pKeyhole;

protected:
    kit::SceneTable table() override;
};
