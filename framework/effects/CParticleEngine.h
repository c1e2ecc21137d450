#pragma once
#include "engine/CCallback.h"
#include "engine/CTimerCallback.h"
#include "engine/reflect/IReflect.h"
#include "engine/reflect/Value.h"
#include "platform/flash/display/BlendMode.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/geom/Point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace flash::display {
class Tilesheet;
}
class CParticle;

// A particle emitter drawn as one tile-sheet call a frame: particles are born at a steady rate
// inside an ellipse, pushed along a decaying force plus a constant drift, faded and scaled in and
// out over their life, shifted from a start to an end colour, and recycled when they die. With a
// budget or after finish() it destroys itself once its last particle has died, after calling its
// end callback.
//
// Made with flash::display::create<CParticleEngine>(); the owner sets the tuning fields, then
// calls init(nothing), which registers the per-frame callback "CParticleEngine" and makes the tile sheet
// of m_szParticleMC from "effect_assets_flash". Without that image the engine creates nothing.
class CParticleEngine : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    CParticleEngine();

    virtual flash::display::BlendMode getBlendMode() const;
    virtual flash::geom::Point getRandomPointForParticle();
    virtual bool hasMaxParticlesBeenReached() const;
    virtual void checkForFinishNowFlag();
    virtual void finish();
    virtual void checkForParticleAmountFinish();
    // A particle's life is over: it goes to the bin after this frame's pass.
    virtual void onParticleCompleteCB(CParticle& particle);
    virtual void removeParticle(const std::shared_ptr<CParticle>& particle);
    virtual std::shared_ptr<CParticle> getRecycledParticle();
    virtual void addForceVector(CParticle& particle);
    virtual void addGravityVector(CParticle& particle);
    virtual void addScaleMap(CParticle& particle);
    virtual void addOpacityMap(CParticle& particle);
    // The value reduced by a random amount of up to `percent` percent.
    virtual double randomiseValue(double value, double percent);
    // The spin per frame in degrees, signed by m_szRotationDir ("cw" negative, "ccw" positive).
    virtual double randomiseRotation();
    virtual void addColourFade(CParticle& particle);
    // A particle budget; -1 is endless.
    virtual void setFinishOnParticleAmt(int amount);
    virtual void updateParticles();
    virtual void createParticle();
    virtual void popElementsInTileArray();
    virtual void pushElementsForNewParticle();
    virtual void updateCreateParticle();
    virtual void update();
    // Drops every particle, removes the callback and clears the drawing; safe to call twice.
    virtual void destructor();
    // Removes the per-frame callback.
    virtual void reset();
    virtual void removeAllParticles();
    // Starts the engine (the argument is ignored): the callback and the tile sheet.
    virtual void init(const corecode::Value& ignored);
    virtual void createTileSheet(const std::string& imageName);

    bool m_bUpdateOnStage = true;
    std::shared_ptr<CCallback> m_cbEndCallback;
    int m_nRadiusX = 40;
    int m_nRadiusY = 20;
    double m_nBirthRate = 10;
    double m_nBirthRateInc = 1.5;
    double m_nBirthRateCur = 0;
    double m_nGravity = 3;
    double m_nVelocity = 3;
    double m_nVelocityRandom = 0;
    double m_nDirection = 3.14159265358979323846;
    double m_nSpread = 0;
    double m_nResistance = 0;
    std::string m_szParticleMC = "CParticle_img_star2";
    std::string m_szExternalMC;
    double m_nLongevity = 180;
    double m_nLongevityRandom = 0;
    double m_nFadeInOpacity = 0.1;
    double m_nFadeOutOpacity = 0.1;
    double m_nMaxOpacity = 1;
    double m_nMaxRandom = 0;
    double m_nScaleIn = 0.1;
    double m_nScaleOut = 0.1;
    double m_nMaxScale = 1;
    double m_nMaxScaleRandom = 100;
    bool m_bScaleSizeToVelocity = true;
    double m_nRotationSpeed = 5;
    double m_nRotationRandom = 100;
    std::string m_szRotationDir = "cw";
    bool m_bOrientToPath = true;
    std::uint32_t m_nStartCol = 0xFF0000;
    std::uint32_t m_nEndCol = 0x0000FF;
    double m_nTintAmount = 0;
    int m_nBlendMode = 0;
    double m_nMaxGravity = 10;
    double m_nMaxLongevity = 200;
    double m_nMaxResistance = 0.5;
    double m_nMaxVelocity = 20;
    std::shared_ptr<corecode::CTimerCallback> m_pTimerCallback;
    bool m_bFinishNow = false;
    int m_nParticleCount = 0;
    int m_nParticleCompleteAmt = -1;
    // Live particles in index order (indices only grow, so appending keeps the order), and the
    // dead ones waiting for reuse.
    std::vector<std::shared_ptr<CParticle>> m_llParticleBin;
    std::vector<std::shared_ptr<CParticle>> m_llParticles;
    std::shared_ptr<flash::display::Tilesheet> m_TileSheet;
    std::vector<double> m_aTileData;

    bool destroyed() const { return m_bDestroyed; }

private:
    // Particles whose life ended during this frame's pass; they leave after it.
    std::vector<CParticle*> m_aDied;
    bool m_bInPass = false;
    bool m_bEnded = false;
    bool m_bDestroyed = false;
};
