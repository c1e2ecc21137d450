#pragma once
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/MovieClip.h"

class CSceneDustEffect;

// One glowing dust mote: fades in to its peak alpha, lives a while, fades out and asks its
// effect to remove it. It drifts along its own direction and swirls by the effect's turbulence.
//
// Made with flash::display::create<CSceneDustMote>(effect); the effect gives it its position,
// depth and peak alpha. Its effect is held weakly (the effect owns the motes).
class CSceneDustMote : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    explicit CSceneDustMote(const std::shared_ptr<CSceneDustEffect>& emitter);
    void init();

    virtual void applyTurbulence();
    virtual void applyColorTransform();
    virtual void update();
    // Stops the mote; it stays where it is. Safe to call twice.
    virtual void destructor();

    double m_fSpeed = 0;
    double m_fAngle = 0;
    double m_fCount = 0;
    bool m_bDestroy = false;
    int m_nState = 0;
    double m_nLife = 0;
    double m_nMaxAlpha = 0;
    double m_fZVal = 0;
    double m_nNoiseCount = 0;
    bool m_bDestroyed = false;
    double m_x = 0;
    double m_y = 0;
    std::weak_ptr<CSceneDustEffect> m_ptrDustEmitter;
};
