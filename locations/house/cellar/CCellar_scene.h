#pragma once
#include "framework/kit/Location.h"

class CFS_cellarBarrel;
class CFS_sceneFusebox;
class CSimpleAnim;

// The cellar, where the game starts: a new game wakes up here (the blurred wake-up animation and
// the first caption). The window is out of reach; the door leads to the under-door and lock
// close-ups, and once open to the prelobby.
class CCellar_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CCellar_scene();
    void init() override;

    virtual void onWokenUp();

    std::shared_ptr<CFS_sceneFusebox> fusebox_link;
    std::shared_ptr<CFS_cellarBarrel> barrel;
    std::shared_ptr<CSimpleAnim> m_pBlurAnim;

protected:
    kit::SceneTable table() override;
};
