#pragma once
#include "framework/kit/Location.h"

// The garden, the hub of the grounds: back into the kitchen, on to the yard, the drain, the moon
// dial, and the bolted gate that opens on the way to the greenhouse.
class CGarden_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CGarden_scene();

protected:
    kit::SceneTable table() override;
};
