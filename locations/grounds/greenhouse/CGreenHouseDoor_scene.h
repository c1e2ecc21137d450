#pragma once
#include "framework/kit/Location.h"

class CFS_greenDoor;

// The greenhouse door close-up: overgrowth to cut away with the shears.
class CGreenHouseDoor_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CGreenHouseDoor_scene();
    void SwitchFrom() override;

    std::shared_ptr<CFS_greenDoor> m_pDoor_link;

protected:
    kit::SceneTable table() override;
};
