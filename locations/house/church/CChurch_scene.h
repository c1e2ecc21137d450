#pragma once
#include "framework/kit/Location.h"

// The church nave: the lectern with its book and the locked church door, under dust and the light
// of two high windows.
class CChurch_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CChurch_scene();

protected:
    kit::SceneTable table() override;
};
