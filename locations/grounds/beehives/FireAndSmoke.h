#pragma once
#include "framework/kit/Actions.h"
#include "framework/kit/Particles.h"

#include <memory>
#include <string>

class CParticleEngine;
namespace flash::display {
class DisplayObjectContainer;
}

// The camp fire and its smoke, as the close-up and the beehives (from afar) show them: the kit's
// fire and smoke, sized and placed for each view.
namespace firepit {

// Frames a fire or smoke shown fully grown has already run.
inline constexpr int kPrewarmUpdates = 100;

// An emitter of the view: its tuning, its name and where it sits in its clip.
struct Emitter {
    kit::Particles preset;
    std::string name;
    double x;
    double y;
};

// In the close-up's pit: the fanned fire's big smoke, the smoke left afterwards, the fire.
const Emitter& pitSmoke(bool small);
const Emitter& pitFire();
// Seen from the beehives, over the pit in the scene.
const Emitter& hiveSmoke(bool small);
const Emitter& hiveFire();

// The crackle of any fire shown, looping.
inline const kit::Sound kFireLoop{"fire_loop", "SFX/beehives_scene/fire_loop.ogg", "current_scene", -1};
// The bees' hum, looping.
inline const kit::Sound kBeeLoop{"bee_loop", "SFX/beehives_scene/bee_loop.ogg", "current_scene", -1};

// Starts the emitter in the container, kept by `owner`, prewarmed or from nothing.
std::shared_ptr<CParticleEngine> show(kit::SceneParticles& owner, flash::display::DisplayObjectContainer& container,
                                      const Emitter& emitter, bool prewarm);

} // namespace firepit
