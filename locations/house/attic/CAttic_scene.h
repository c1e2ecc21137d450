#pragma once
#include "framework/kit/Location.h"

// The attic, up through the hatch from the upper landing: a rocking horse, a painting to clean
// (its picture follows the close-up: "FS_scenePainting" 1 dark, 2 clean) and the chest with its
// rings ("FS_chestLid" 1 shut, 2 open).
class CAttic_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CAttic_scene();

    virtual void onHorseClick();

protected:
    kit::SceneTable table() override;
};
