#pragma once
#include "framework/kit/FrameObject.h"
#include "framework/kit/Location.h"

// Inside the forest shack: a bucket and a sledgehammer to take, the barrel with its spigot, and an
// old horse gear on the wall.
class CShack_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CShack_scene();

    virtual std::vector<kit::Effect> setSceneEffects();
    virtual void onHorseGearClick();
    virtual void onClickBucket();
    virtual void onClickSledge();

    // The barrel: 1 with its spigot, 2 the spigot taken; its close-up in every state.
    std::shared_ptr<kit::TableFrameObject> m_pBarrelLink;

protected:
    kit::SceneTable table() override;
};
