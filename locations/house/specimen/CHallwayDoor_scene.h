#pragma once
#include "framework/kit/Location.h"

class CFS_specimenDoor;

// The specimen room door close-up: the keyhole, the key, the handle.
class CHallwayDoor_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CHallwayDoor_scene();

    std::shared_ptr<CFS_specimenDoor> m_pKeyLink;

protected:
    kit::SceneTable table() override;
};
