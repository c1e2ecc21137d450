#pragma once
#include "framework/kit/Location.h"

// The greenhouse from outside: its overgrown door (a close-up until it is cleared, then the way in)
// and the path on to the beehives.
class CGreenhouse_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CGreenhouse_scene();

protected:
    kit::SceneTable table() override;
};
