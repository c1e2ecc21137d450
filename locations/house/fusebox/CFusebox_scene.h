#pragma once
#include "framework/kit/Location.h"

class CFS_fusebox;
class CFuseOnSwitch;
class CFuseboxScrew;

// Close-up of the fuse box on the cellar wall: the screwdriver lying in it, the lid held by four
// screws, the burnt fuse and its slot, and the main switch that powers the house.
class CFusebox_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CFusebox_scene();
    void init() override;
    void SwitchFrom() override;

    // A screw was started (false) or is out (true).
    virtual void onScrewClicked(bool done);
    virtual void onScrewDriverCollected();

    std::shared_ptr<CFuseboxScrew> screw1;
    std::shared_ptr<CFuseboxScrew> screw2;
    std::shared_ptr<CFuseboxScrew> screw3;
    std::shared_ptr<CFuseboxScrew> screw4;
    std::shared_ptr<CFS_fusebox> fusebox;
    std::shared_ptr<CFuseOnSwitch> onswitch;

protected:
    kit::SceneTable table() override;
};
