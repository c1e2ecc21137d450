#pragma once
#include "framework/kit/FrameObject.h"
#include "framework/kit/Location.h"

// The forest beyond the woodland, where the locked shack stands in the fog.
class CForest_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CForest_scene();

    virtual std::vector<kit::Effect> setSceneEffects();

    // The shack door: 1 shut (its lock close-up), 2 open (the way in).
    std::shared_ptr<kit::TableFrameObject> m_pShackLink;

protected:
    kit::SceneTable table() override;
};
