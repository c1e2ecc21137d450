/*
 * Each emitter is a function-local static, built once on first call and returned by reference. The
 * smaller variants start as copies of the larger one and override a few preset fields. show starts
 * an emitter under its name at its position in the given container. It runs kPrewarmUpdates (100)
 * updates ahead when prewarmed, or none otherwise.
 */
#include "locations/grounds/beehives/FireAndSmoke.h"

#include "framework/effects/CParticleEngine.h"

namespace firepit {

const Emitter& pitSmoke(bool small) {
    static const Emitter large{kit::smoke(), "smokeParticles", 240, 172};
    // What smoulders on once the bees have gone: narrower, thicker, a little shorter lived.
    static const Emitter smaller = [] {
        // Copied so that every field not set below stays equal to the large smoke's.
        Emitter e = large;
        e.preset.radiusX = 40;
        e.preset.radiusY = 16;
        e.preset.longevity = 80;
        e.preset.birthRate = 30;
        return e;
    }();
    return small ? smaller : large;
}

const Emitter& pitFire() {
    static const Emitter e{kit::fire(), "fireParticles", 240, 169};
    return e;
}

const Emitter& hiveSmoke(bool small) {
    // Built from the kit's smoke at the beehives' pit position, then resized and slowed.
    static const Emitter large = [] {
        Emitter e{kit::smoke(), "smokeInscene", 393.25, 469.55};
        e.preset.radiusX = 41;
        e.preset.radiusY = 34;
        e.preset.birthRate = 5.9;
        e.preset.direction = 5.215043804959057; // drifting right, towards the hives
        return e;
    }();
    static const Emitter smaller = [] {
        Emitter e = large;
        e.preset.radiusX = 12;
        e.preset.radiusY = 16;
        e.preset.birthRate = 30;
        e.preset.maxVelocity = 14;
        e.preset.velocity = 6;
        return e;
    }();
    return small ? smaller : large;
}

const Emitter& hiveFire() {
    // The beehives' far view of the fire: smaller and fainter than the close-up's pitFire.
    static const Emitter e = [] {
        Emitter f{kit::fire(), "fireInscene", 397.25, 531.55};
        f.preset.radiusX = 17;
        f.preset.radiusY = 10;
        f.preset.longevity = 23;
        f.preset.birthRate = 4;
        f.preset.fadeInOpacity = 0.11;
        f.preset.scaleOut = 0.65;
        f.preset.maxScale = 0.43;
        return f;
    }();
    return e;
}

std::shared_ptr<CParticleEngine> show(kit::SceneParticles& owner, flash::display::DisplayObjectContainer& container,
                                      const Emitter& emitter, bool prewarm) {
    // With prewarm true the engine starts 100 updates in; with false it starts at 0.
    return owner.startNamed(container, emitter.preset, emitter.name, emitter.x, emitter.y,
                            prewarm ? kPrewarmUpdates : 0);
}

} // namespace firepit
