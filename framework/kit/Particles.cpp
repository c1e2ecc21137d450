/*
 * Holds ready-made particle tunings and turns a Particles value into a running CParticleEngine.
 * waterSplash, smoke and fire are function-local statics built on first call and returned by const
 * reference, so a caller copies one before changing it. smoke and fire start from cloudPuffs and
 * overwrite only what differs. addParticles copies every field onto a new engine, adds it to the
 * container, then inits it; SceneParticles keeps the engines it starts so dispose can end them
 * with the scene.
 */
#include "framework/kit/Particles.h"

#include "engine/reflect/Value.h"
#include "framework/effects/CParticleEngine.h"
#include "platform/flash/display/DisplayObjectContainer.h"

namespace kit {

const Particles& waterSplash() {
    // Designated initialisers must follow the member order of Particles; externalImage is left
    // out, so it keeps its empty default.
    static const Particles splash{.radiusX = 17,
                                  .radiusY = 10,
                                  .image = "CParticle_img_cloud1",
                                  .rotationDir = "cw",
                                  .birthRate = 1.8,
                                  .longevity = 25,
                                  .longevityRandom = 0,
                                  .maxLongevity = 200,
                                  .fadeInOpacity = 0.1,
                                  .fadeOutOpacity = 0.42,
                                  .maxOpacity = 1,
                                  .maxRandom = 0,
                                  .scaleIn = 0.1,
                                  .scaleOut = 0.1,
                                  .maxScale = 0.25,
                                  .maxScaleRandom = 71,
                                  .rotationSpeed = 0,
                                  .rotationRandom = 0,
                                  .orientToPath = false,
                                  .scaleSizeToVelocity = false,
                                  .gravity = 40,
                                  .maxGravity = 10,
                                  .velocity = 34,
                                  .velocityRandom = 0,
                                  .maxVelocity = 20,
                                  .direction = 4.71238898038469, // straight down
                                  .spread = 0.2827433388230814,
                                  .resistance = 26,
                                  .maxResistance = 0.5,
                                  .startColour = 0xFFFFFF,
                                  .endColour = 0xFFFFFF,
                                  .tintAmount = 100,
                                  .blendMode = 0};
    return splash;
}

namespace {
// What the fire and its smoke share: soft cloud puffs that neither spin nor fall, tinted fully by
// their colour fade.
Particles cloudPuffs() {
    // Only the shared fields are set; radius, longevity, birth rate, fades, scales, velocity,
    // direction, spread, colours and blend mode keep the struct's defaults until smoke or fire
    // overwrite them.
    return Particles{.image = "CParticle_img_cloud2",
                     .rotationDir = "both",
                     .longevityRandom = 0,
                     .maxLongevity = 200,
                     .maxOpacity = 0.81,
                     .maxRandom = 0,
                     .scaleIn = 0,
                     .maxScaleRandom = 21,
                     .rotationSpeed = 0,
                     .rotationRandom = 0,
                     .orientToPath = false,
                     .scaleSizeToVelocity = false,
                     .gravity = 0,
                     .maxGravity = 10,
                     .velocityRandom = 0,
                     .maxVelocity = 20,
                     .resistance = 0,
                     .maxResistance = 0.5,
                     .tintAmount = 100};
}
} // namespace

const Particles& smoke() {
    // The lambda runs once, on the first call, and its result is shared by every later call.
    static const Particles preset = [] {
        Particles p = cloudPuffs();
        p.radiusX = 73;
        p.radiusY = 34;
        p.longevity = 86;
        p.birthRate = 14.6;
        p.fadeInOpacity = 0.13;
        p.fadeOutOpacity = 0.28;
        p.scaleOut = 0;
        p.maxScale = 1;
        p.velocity = 11;
        p.direction = 4.71238898038469; // straight up
        p.spread = 0.12566370614359174;
        p.startColour = 0x000000;
        p.endColour = 0x636B81;
        p.blendMode = 0;
        return p;
    }();
    return preset;
}

const Particles& fire() {
    static const Particles preset = [] {
        // Same base as smoke; what differs is mainly the colours, a positive scaleOut and the
        // blend mode.
        Particles p = cloudPuffs();
        p.radiusX = 52;
        p.radiusY = 32;
        p.longevity = 51;
        p.birthRate = 6.6;
        p.fadeInOpacity = 0.07;
        p.fadeOutOpacity = 0.15;
        p.scaleOut = 0.26;
        p.maxScale = 0.81;
        p.velocity = 9;
        p.direction = 4.649557127312894; // up, leaning a little left
        p.spread = 0;
        p.startColour = 0xFF6600;
        p.endColour = 0xFFFF33;
        p.blendMode = 8; // additive
        return p;
    }();
    return preset;
}

std::shared_ptr<CParticleEngine> addParticles(flash::display::DisplayObjectContainer& container, const Particles& p,
                                              double x, double y, int budget) {
    // Every field is written before addChild and init, so no part of the preset is applied after
    // the engine starts.
    auto e = flash::display::create<CParticleEngine>();
    e->set_x(x);
    e->set_y(y);
    e->m_nRadiusX = p.radiusX;
    e->m_nRadiusY = p.radiusY;
    e->m_szParticleMC = p.image;
    e->m_szExternalMC = p.externalImage;
    e->m_szRotationDir = p.rotationDir;
    e->m_nBirthRate = p.birthRate;
    e->m_nLongevity = p.longevity;
    e->m_nLongevityRandom = p.longevityRandom;
    e->m_nMaxLongevity = p.maxLongevity;
    e->m_nFadeInOpacity = p.fadeInOpacity;
    e->m_nFadeOutOpacity = p.fadeOutOpacity;
    e->m_nMaxOpacity = p.maxOpacity;
    e->m_nMaxRandom = p.maxRandom;
    e->m_nScaleIn = p.scaleIn;
    e->m_nScaleOut = p.scaleOut;
    e->m_nMaxScale = p.maxScale;
    e->m_nMaxScaleRandom = p.maxScaleRandom;
    e->m_nRotationSpeed = p.rotationSpeed;
    e->m_nRotationRandom = p.rotationRandom;
    e->m_bOrientToPath = p.orientToPath;
    e->m_bScaleSizeToVelocity = p.scaleSizeToVelocity;
    e->m_nGravity = p.gravity;
    e->m_nMaxGravity = p.maxGravity;
    e->m_nVelocity = p.velocity;
    e->m_nVelocityRandom = p.velocityRandom;
    e->m_nMaxVelocity = p.maxVelocity;
    e->m_nDirection = p.direction;
    e->m_nSpread = p.spread;
    e->m_nResistance = p.resistance;
    e->m_nMaxResistance = p.maxResistance;
    e->m_nStartCol = p.startColour;
    e->m_nEndCol = p.endColour;
    e->m_nTintAmount = p.tintAmount;
    e->m_nBlendMode = p.blendMode;
    // The budget passes through unchanged, so -1 keeps the engine running until it is finished
    // explicitly.
    e->setFinishOnParticleAmt(budget);
    // Added to the container before init, so the engine has a parent when it starts.
    container.addChild(e);
    // Initialised with a default-constructed Value, so only the fields set above configure it.
    e->init(corecode::Value());
    return e;
}

std::shared_ptr<CParticleEngine> SceneParticles::start(flash::display::DisplayObjectContainer& container,
                                                       const Particles& preset, double x, double y, int budget) {
    // The new engine is made before finished ones are pruned and is not yet in the list, so the
    // one returned is never pruned in the same call.
    auto e = addParticles(container, preset, x, y, budget);
    // Emitters that ended by themselves are let go here, so a scene that starts many keeps few.
    std::erase_if(m_engines, [](const auto& engine) { return engine->destroyed(); });
    m_engines.push_back(e);
    return e;
}

std::shared_ptr<CParticleEngine> SceneParticles::startNamed(flash::display::DisplayObjectContainer& container,
                                                            const Particles& preset, const std::string& name, double x,
                                                            double y, int warmUpdates) {
    // Budget -1: a named emitter never ends by itself; only dispose or an explicit finish stops
    // it.
    auto e = start(container, preset, x, y, -1);
    e->set_name(name);
    // Each update advances the emitter one frame at once, e.g. warmUpdates 60 shows it as it would
    // be after 60 frames; 0 or less skips the loop.
    for (int i = 0; i < warmUpdates; ++i) e->update();
    return e;
}

void SceneParticles::dispose() {
    // The list is swapped out first, so the member is already empty while engines are destroyed,
    // and a second dispose, such as the destructor's, finds nothing to end.
    std::vector<std::shared_ptr<CParticleEngine>> engines;
    engines.swap(m_engines);
    for (const auto& e : engines) {
        e->destructor();
        // The engine is taken off its parent only if it still has one.
        if (auto* parent = e->parent()) parent->removeChild(e);
    }
}

} // namespace kit
