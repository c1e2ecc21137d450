#pragma once
#include "framework/kit/Location.h"

// The map on the kitchen wall: something to look at, said once on the first visit.
class CKitchenMap_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CKitchenMap_scene();

protected:
    kit::SceneTable table() override;
};
