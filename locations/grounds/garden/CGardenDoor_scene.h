#pragma once
#include "framework/kit/Location.h"

class CGardenDoorScrew;

// The bolted garden gate: two screws hold the latch; with both out the latch falls, and the gate
// opens on the way back to the garden.
class CGardenDoor_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CGardenDoor_scene();
    void SwitchFrom() override;

    virtual void goToGarden();
    virtual void onLatchRemoved();
    virtual void onUnScrewed();
    virtual void onBoltClick();

    std::shared_ptr<CGardenDoorScrew> m_pScrew1;
    std::shared_ptr<CGardenDoorScrew> m_pScrew2;

protected:
    kit::SceneTable table() override;

private:
    void playChild(const std::string& name);
    bool m_bLeaving = false;
};
