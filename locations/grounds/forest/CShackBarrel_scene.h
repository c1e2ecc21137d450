#pragma once
#include "framework/kit/Location.h"

// The shack's barrel close up: its spigot can be taken.
class CShackBarrel_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CShackBarrel_scene();

    virtual void onSpigotCollected();

protected:
    kit::SceneTable table() override;
};
