#pragma once
#include "framework/kit/Location.h"

// The vase close-up: the hammer smashes it and the player is back in the prelobby.
class CPrelobbyVase_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CPrelobbyVase_scene();

    virtual void onDropHammer();
    virtual void onVaseClicked();

protected:
    kit::SceneTable table() override;
};
