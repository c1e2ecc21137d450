#pragma once
#include "framework/kit/FrameObject.h"
#include "framework/kit/Location.h"

// The woodland beyond the yard gate: paths to the forest, the moorside and the old well, in
// drifting fog under a shaft of light.
class CWoodland_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CWoodland_scene();

    virtual std::vector<kit::Effect> setSceneEffects();
    virtual void onWellClick();
    virtual void onMoorsideClick();
    virtual void onForestClick();

    // The woodland's picture of the well: 1 without, 2 with the bucket on the chain.
    std::shared_ptr<kit::TableFrameObject> m_pFSWell;

protected:
    kit::SceneTable table() override;
};
