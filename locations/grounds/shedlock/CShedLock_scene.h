#pragma once
#include "framework/kit/Location.h"

class CFS_shedLock;
class CFS_shedLockLights;

// Close-up of the lock on the yard's shed door: a cover plate the crowbar pries off, the
// sliding-block puzzle behind it, and the lights that come on when it opens.
class CShedLock_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CShedLock_scene();

    std::shared_ptr<CFS_shedLock> lock;
    std::shared_ptr<CFS_shedLockLights> m_pLights;

protected:
    kit::SceneTable table() override;
};
