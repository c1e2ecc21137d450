#pragma once
#include "framework/kit/Location.h"

class CFS_newspaper;

// Close-up of the gap under the cellar door.
class CCellarUnderDoor_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CCellarUnderDoor_scene();

    std::shared_ptr<CFS_newspaper> fs_newspaper;

protected:
    kit::SceneTable table() override;
};
