#pragma once
#include "framework/kit/Location.h"

// The shelf close-up: the hose pipe to take, and jars of specimens to look at.
class CHosepipe_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CHosepipe_scene();

    virtual void onCollectedPipe();
    virtual void onJarsClick();

protected:
    kit::SceneTable table() override;
};
