#pragma once
#include "framework/kit/Location.h"

// The moon dial close-up: the gardening gloves lie on it.
class CMoonDial_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CMoonDial_scene();

    virtual void onCollectGloves();

protected:
    kit::SceneTable table() override;
};
