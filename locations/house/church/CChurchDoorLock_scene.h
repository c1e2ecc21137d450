#pragma once
#include "framework/kit/Location.h"

class CFS_churchLock;

// Close-up of the church door's lock, the way out and the end of the game.
class CChurchDoorLock_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CChurchDoorLock_scene();

    std::shared_ptr<CFS_churchLock> m_pDoorLink;

protected:
    kit::SceneTable table() override;
};
