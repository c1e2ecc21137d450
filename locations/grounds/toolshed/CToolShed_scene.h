#pragma once
#include "framework/kit/Location.h"

class CFS_lockBox;
class CFS_sceneVice;
class CSimpleAnim;

// Inside the tool shed: a fan to spin, the saw dust, the lock box on the wall, the square crank
// on the bench and the vice holding a wrench.
class CToolShed_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CToolShed_scene();
    void init() override;
    void destructor() override;

    virtual std::vector<kit::Effect> setSceneEffects();
    virtual void onSawDustClick();
    virtual void onFanClicked();

    std::shared_ptr<CSimpleAnim> m_pFanBlades;
    std::shared_ptr<CFS_lockBox> m_pLockBox;
    std::shared_ptr<CFS_sceneVice> m_pViceLink;
    std::shared_ptr<flash::display::MovieClip> m_mcCrank;

protected:
    kit::SceneTable table() override;
};
