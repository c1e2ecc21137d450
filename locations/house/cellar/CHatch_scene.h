#pragma once
#include "framework/kit/Location.h"

// Close-up of the hatch the barrel stood on: the way down into the tunnel.
class CHatch_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CHatch_scene();

protected:
    kit::SceneTable table() override;
};
