#pragma once
#include "framework/kit/Location.h"

class CFS_atticChest;

// Close-up of the attic chest and the rings on its lid.
class CChest_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CChest_scene();

    std::shared_ptr<CFS_atticChest> m_pChest;

protected:
    kit::SceneTable table() override;
};
