#pragma once
#include "framework/kit/Location.h"

class CFS_shedLockDoor;

// Close-up of the lock box on the tool shed's wall, which holds the fuse and a journal page.
class CShedLockBox_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CShedLockBox_scene();

    std::shared_ptr<CFS_shedLockDoor> m_pDoor;

protected:
    kit::SceneTable table() override;
};
