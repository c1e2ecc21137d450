#pragma once
#include "framework/kit/FrameObject.h"
#include "framework/kit/Location.h"

class CFS_carBoot;
class CFS_carLight;

// The car's boot close up: the car keys open it; inside lie the turpentine and a journal page, and
// the boot light can be knocked off.
class CCarBoot_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CCarBoot_scene();

    // The car's door as seen from the boot: 1 locked (the window close-up), 2 open (inside).
    std::shared_ptr<kit::TableFrameObject> m_pCarDoor;
    std::shared_ptr<CFS_carBoot> m_pCarBoot;
    std::shared_ptr<CFS_carLight> m_pCarLight;

protected:
    kit::SceneTable table() override;
};
