#pragma once
#include "framework/kit/Location.h"

// The tunnel's far end, where it comes up by the church.
class CTunnelExit_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CTunnelExit_scene();

protected:
    kit::SceneTable table() override;
};
