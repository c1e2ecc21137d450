#pragma once
#include "framework/kit/Location.h"

class CFS_shedDoor;
class CFS_yardGate;
class CFS_yardTap;

// The yard beside the garden: the tap, the gate to the woodland and the tool shed's door, in
// drifting fog.
class CYard_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CYard_scene();

    virtual std::vector<kit::Effect> setSceneEffects();

    std::shared_ptr<CFS_shedDoor> m_pShedDoor;
    std::shared_ptr<CFS_yardGate> m_pYardgate;
    std::shared_ptr<CFS_yardTap> m_pTapLink;

protected:
    kit::SceneTable table() override;
};
