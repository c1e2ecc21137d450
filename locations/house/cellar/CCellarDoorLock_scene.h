#pragma once
#include "framework/kit/Location.h"

class CDragDoorHandle;
class CFS_cellarKeyhole;
class CPause;

// Close-up of the cellar door's lock: the keyhole with its cover, and the handle that opens the
// unlocked door (then the game returns to the cellar, where the door stands open).
class CCellarDoorLock_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CCellarDoorLock_scene();
    void init() override;

    virtual void onHandlePulled();

    std::shared_ptr<CDragDoorHandle> handle;
    std::shared_ptr<CFS_cellarKeyhole> keyhole;
    std::shared_ptr<CPause> m_pScenePause;

protected:
    kit::SceneTable table() override;
};
