#pragma once
#include "framework/kit/Location.h"

class CFS_atticAccess;
namespace kit {
class OpenThenEnterDoor;
}

// The upper landing, the hub of the upper floor: the attic hatch, the main bedroom's door, the
// clock and the child's bedroom door.
class CLanding2_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CLanding2_scene();

    std::shared_ptr<CFS_atticAccess> m_pAtticLink;
    std::shared_ptr<kit::OpenThenEnterDoor> m_pBedroomDoor;

protected:
    kit::SceneTable table() override;
};
