#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CParticleEngine;
namespace flash::display {
class DisplayObjectContainer;
}

namespace kit {

// A particle emitter's tuning as plain data (steam, splashes, smoke), written with designated
// initialisers in the scene that starts it; the defaults are the engine's own. Angles in radians.
struct Particles {
    int radiusX = 40;
    int radiusY = 20;
    std::string image = "CParticle_img_star2";
    std::string externalImage = {};
    std::string rotationDir = "cw";
    double birthRate = 10;
    double longevity = 180, longevityRandom = 0, maxLongevity = 200;
    double fadeInOpacity = 0.1, fadeOutOpacity = 0.1, maxOpacity = 1;
    double maxRandom = 0;
    double scaleIn = 0.1, scaleOut = 0.1, maxScale = 1, maxScaleRandom = 100;
    double rotationSpeed = 5, rotationRandom = 100;
    bool orientToPath = true, scaleSizeToVelocity = true;
    double gravity = 3, maxGravity = 10;
    double velocity = 3, velocityRandom = 0, maxVelocity = 20;
    double direction = 3.14159265358979323846;
    double spread = 0;
    double resistance = 0, maxResistance = 0.5;
    std::uint32_t startColour = 0xFF0000, endColour = 0x0000FF;
    double tintAmount = 0;
    int blendMode = 0;
};

// Running water splashing where it lands (a tap over the ground or a basin).
const Particles& waterSplash();

// A fire's smoke: dark puffs greying to blue as they rise, blended normally.
const Particles& smoke();
// Flames: orange to yellow, shrinking as they rise, added onto what lies beneath.
const Particles& fire();

// An emitter tuned by the preset at (x, y) of the container, added on top and started; with a
// budget it ends by itself after that many particles (-1: it runs until finish()).
std::shared_ptr<CParticleEngine> addParticles(flash::display::DisplayObjectContainer& container,
                                              const Particles& preset, double x, double y, int budget = -1);

// The emitters a scene started; dispose() ends those still running and takes them off the scene,
// so none outlives the scene (an emitter with a budget also ends itself).
class SceneParticles {
public:
    SceneParticles() = default;
    SceneParticles(const SceneParticles&) = delete;
    SceneParticles& operator=(const SceneParticles&) = delete;
    ~SceneParticles() { dispose(); }

    // addParticles, kept to be ended with the scene.
    std::shared_ptr<CParticleEngine> start(flash::display::DisplayObjectContainer& container, const Particles& preset,
                                           double x, double y, int budget);
    // An endless emitter with a name its container can find it by, run `warmUpdates` frames at
    // once so it shows fully grown (0: it starts from no particles).
    std::shared_ptr<CParticleEngine> startNamed(flash::display::DisplayObjectContainer& container,
                                                const Particles& preset, const std::string& name, double x, double y,
                                                int warmUpdates);
    void dispose();

private:
    std::vector<std::shared_ptr<CParticleEngine>> m_engines;
};

} // namespace kit
