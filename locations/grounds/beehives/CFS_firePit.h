#pragma once
#include "framework/kit/FrameObject.h"
#include "framework/kit/Particles.h"

// The fire pit close up: 1 empty, 2 shavings laid, 3 a small fire, 4 fanned (big fire and smoke,
// then back to the beehives), 5 only smoke left. Each item is taken in that order only.
class CFS_firePit : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    // The stored states, which the beehives scene reads too.
    enum State : int { kEmpty = 1, kShavings, kLit, kFanned, kSmoke };

    // Small: the smoke left after the fire. Prewarm: shown fully grown rather than from nothing.
    virtual void showSmoke(bool small = false, bool prewarm = true);
    virtual void onBellowsDropped();
    virtual void onFireClick();
    virtual void showFire(bool prewarm = true);
    virtual void onMatchesDropped();
    virtual void onWoodShavingsClick();
    virtual void onSawDustDropped();
    virtual void onEmptyFireplaceClick();
    void destructor() override;

    // The flag "the fire has been shown once": later showings start fully grown.
    static constexpr const char* kInstantFire = "instantFire";
    // How long the fanned fire shows before the close-up returns to the beehives.
    static constexpr double kGoBackMs = 3000;

protected:
    kit::States states() override;
    void onState(int n) override;

private:
    kit::SceneParticles m_particles;
};
