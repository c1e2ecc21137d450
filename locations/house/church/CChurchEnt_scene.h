#pragma once
#include "framework/kit/Location.h"

// The church entrance, where the tunnel comes out: the way in leads to the nave.
class CChurchEnt_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CChurchEnt_scene();

protected:
    kit::SceneTable table() override;
};
