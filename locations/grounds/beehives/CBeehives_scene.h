#pragma once
#include "framework/kit/FrameObject.h"
#include "framework/kit/Location.h"
#include "framework/kit/Particles.h"

// The beehives beyond the greenhouse: the bees guard the path to the treehouse until the camp
// fire's smoke drives them away. What the scene shows follows the camp fire's state.
class CBeehives_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CBeehives_scene();
    void SwitchTo() override;
    void destructor() override;

    virtual void showSmoke(bool small = false);
    virtual void showFire();
    // The bees once the smoke has calmed them: nothing to show.
    virtual void showDocileBees();
    virtual void showBees();
    virtual void addFogLightEffect();
    virtual void showSceneEffects();
    virtual void onTreehouseClick();

    // The fire pit's picture (1 empty, 2 shavings, 3 lit), leading to its close-up in every state.
    std::shared_ptr<kit::TableFrameObject> m_pFireLink;

protected:
    kit::SceneTable table() override;

private:
    kit::SceneParticles m_particles;
};
