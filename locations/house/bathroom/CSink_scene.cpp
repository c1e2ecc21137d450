/*
 * Runs the sink close-up and the mirror above it. The hot tap stays stuck until the wrench is
 * dropped. Then the wrench animates, the sink and mirror keys are written, and 300 ms later hot
 * water runs with steam and splash particles. When the running sound completes, the water fades
 * and the mirror steams up. The cold tap can run again and again, but only one run at a time. Each
 * child's fade goes through a single tween kept in m_fades, and the destructor tears down those
 * tweens, the particles and the pause.
 */
#include "locations/house/bathroom/CSink_scene.h"

#include "engine/CPause.h"
#include "engine/sound/CSound.h"
#include "framework/CProgress.h"
#include "framework/CTweenObject.h"
#include "framework/effects/CParticleEngine.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/bathroom/CFS_steamedMirror.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CSink_scene, kit::Location, {"onSinkClick", corecode::method(&CSink_scene::onSinkClick)},
                 {"onHotClick", corecode::method(&CSink_scene::onHotClick)},
                 {"onHotOff", corecode::method(&CSink_scene::onHotOff)},
                 {"onHot", corecode::method(&CSink_scene::onHot)},
                 {"onWrenchAnimated", corecode::method(&CSink_scene::onWrenchAnimated)},
                 {"onWrenchUsed", corecode::method(&CSink_scene::onWrenchUsed)},
                 {"setColdAvailable", corecode::method(&CSink_scene::setColdAvailable)},
                 {"onColdOff", corecode::method(&CSink_scene::onColdOff)},
                 {"onCold", corecode::method(&CSink_scene::onCold)})

using namespace house;

namespace {
const kit::Sound kWrenchOnTap{"wrench_on_tap", "SFX/bathroom_scene/wrench_on_tap.ogg"};
const kit::Sound kHotRunning{"tap_running1", "SFX/bathroom_scene/tap_running.ogg"};
const kit::Sound kColdRunning{"tap_running", "SFX/bathroom_scene/tap_running.ogg"};

constexpr double kDown = 4.71238898038469;

// The hot water's steam rising to the mirror.
const kit::Particles kSteam{.radiusX = 51,
                            .radiusY = 57,
                            .image = "CParticle_img_cloud2",
                            .externalImage = "",
                            .rotationDir = "both",
                            .birthRate = 0.9,
                            .longevity = 105,
                            .longevityRandom = 0,
                            .maxLongevity = 240,
                            .fadeInOpacity = 0.33,
                            .fadeOutOpacity = 0.33,
                            .maxOpacity = 0.26,
                            .maxRandom = 28,
                            .scaleIn = 0,
                            .scaleOut = 0,
                            .maxScale = 1,
                            .maxScaleRandom = 8,
                            .rotationSpeed = 0.2,
                            .rotationRandom = 0,
                            .orientToPath = false,
                            .scaleSizeToVelocity = false,
                            .gravity = 0,
                            .maxGravity = 10,
                            .velocity = 11,
                            .velocityRandom = 30,
                            .maxVelocity = 20,
                            .direction = kDown,
                            .spread = 0.3141592653589793,
                            .resistance = 0,
                            .maxResistance = 0.5,
                            .startColour = 0xFFFFFF,
                            .endColour = 0xFFFFFF,
                            .tintAmount = 100,
                            .blendMode = 0};

} // namespace

CSink_scene::CSink_scene() : Location(scene::Sink) {}

kit::SceneTable CSink_scene::table() {
    return kit::SceneTable()
        .back(scene::Bathroom)
        .frameObject(m_pMirror, key::steamedMirror)
        .link("hot_link", [this] { onHotClick(); })
        .drop(item::wrench, [this] { onWrenchUsed(); })
        .link("cold_link", [this] { onCold(); })
        .anim("coldHandle", [this] { onColdOff(); })
        .anim("wrenchAnim", [this] { onWrenchAnimated(); })
        .link("sink_link", [this] { onSinkClick(); })
        .prebuild({scene::Bathroom});
}

// Every visit starts with the wrench hidden and all four water clips transparent; they appear only
// through fade.
void CSink_scene::init() {
    kit::Location::init();
    if (const auto wrench = child("wrenchAnim")) wrench->set_visible(false);
    for (const char* water : {"hotRunning", "coldRunning", "hotPuddle", "coldPuddle"})
        if (const auto clip = child(water)) clip->set_alpha(0);
    // Frees the cold tap at the start of a visit, whatever state a previous run left.
    m_bColdActive = false;
}

void CSink_scene::destructor() {
    // Guards a second call, so tweens and particles are torn down only once.
    if (destroyed()) return;
    for (auto& [name, tween] : m_fades)
        if (tween) tween->destructor();
    m_fades.clear();
    m_particles.dispose();
    m_pSteamPartEngine = m_pPartSplashEngine = m_pHotSplashPartEngine = nullptr;
    m_pPause = nullptr;
    kit::Location::destructor();
}

void CSink_scene::onSinkClick() { kit::showCaption("bath4"); }

void CSink_scene::onHotClick() {
    // Stuck until the wrench frees it; after its one run it does nothing.
    if (CProgress::GETFRAME(key::bathroomSink) == 1) kit::showCaption("bath5");
}

void CSink_scene::onWrenchUsed() {
    kit::retireHint(61);
    kit::removeItem(item::wrench);
    kit::play(kWrenchOnTap);
    // The hot water starts 300 ms after the wrench sound; the pause is held in m_pPause, which the
    // destructor clears.
    m_pPause = after(300, [this] { onHot(); });
    if (const auto wrench = child("wrenchAnim")) {
        wrench->set_visible(true);
        wrench->play();
    }
    // The number counts as seen even when the player leaves before the steam has risen.
    CProgress::SETFRAME(key::steamedMirror, 3, false);
    // Sink frame 2 silences the stuck-tap caption and gives the bathroom's sink picture its freed
    // frame.
    CProgress::SETFRAME(key::bathroomSink, 2);
}

void CSink_scene::onWrenchAnimated() {
    // The wrench is visible only during its animation.
    if (const auto wrench = child("wrenchAnim")) wrench->set_visible(false);
}

void CSink_scene::onHot() {
    if (const auto sound = kit::play(kHotRunning)) {
        // The sound may end after the scene is gone (its group fades out on the change): then the
        // water has nothing left to stop and the mirror keeps the number it already stores.
        const std::weak_ptr<CSink_scene> weak = self<CSink_scene>();
        sound->setPlaybackCompleteCB([weak](const auto&) {
            if (const auto me = weak.lock(); me && !me->destroyed()) me->onHotOff();
        });
    }
    // The stream fades in over 0.2 s and the puddle over 0.4 s; onHotOff fades them out at the
    // same speeds.
    fade("hotRunning", 1, 0.2);
    fade("hotPuddle", 1, 0.4);
    // Particles need the scene clip to attach to; without it the water still fades in, but no
    // steam or splash appears.
    if (!m_pSceneClip) return;
    m_pSteamPartEngine = m_particles.start(*m_pSceneClip, kSteam, 627.3, 628.5, 500);
    m_pHotSplashPartEngine = m_particles.start(*m_pSceneClip, kit::waterSplash(), 605, 600, -1);
}

void CSink_scene::onHotOff() {
    fade("hotRunning", 0, 0.2);
    fade("hotPuddle", 0, 0.4);
    // The mirror here steams up, then stores the number shown.
    CProgress::SETFRAME(key::steamedMirror, 2);
    // Only the splash engine is finished here; the steam engine is left to run.
    if (m_pHotSplashPartEngine) m_pHotSplashPartEngine->finish();
}

void CSink_scene::onCold() {
    flash::utils::trace("CSink_scene : onCold : 1");
    const auto handle = child("coldHandle");
    // One run at a time: the handle turns back and the puddle drains before the next.
    if (m_bColdActive || (handle && handle->currentFrame() > 1)) return;
    // The flag covers the moment before the handle leaves frame 1, and is cleared only when the
    // cold puddle's fade-out ends.
    m_bColdActive = true;
    // When the handle's animation ends, the table's anim entry calls onColdOff.
    if (handle) handle->play();
    fade("coldRunning", 1, 0.2);
    fade("coldPuddle", 1, 0.4);
    kit::play(kColdRunning);
    if (m_pSceneClip) m_pPartSplashEngine = m_particles.start(*m_pSceneClip, kit::waterSplash(), 772, 575, -1);
}

void CSink_scene::onColdOff() {
    fade("coldRunning", 0, 0.2);
    // Only this fade carries the callback, so the tap is free again 0.4 s after the handle's
    // animation ends.
    fade("coldPuddle", 0, 0.4, &CSink_scene::setColdAvailable);
    if (m_pPartSplashEngine) m_pPartSplashEngine->finish();
}

void CSink_scene::setColdAvailable() { m_bColdActive = false; }

// Replaces any running tween on the same child, so two fades never drive its alpha at once; a
// missing child does nothing, and onEnd is then not called.
void CSink_scene::fade(const std::string& name, double alpha, double seconds, void (CSink_scene::*onEnd)()) {
    const auto clip = child(name);
    if (!clip) return;
    // operator[] creates an empty slot for a new name, which the null check then passes over.
    auto& tween = m_fades[name];
    if (tween) tween->destructor();
    tween = corecode::create<CTweenObject>(clip);
    if (onEnd) {
        const std::weak_ptr<CSink_scene> weak = self<CSink_scene>();
        // The weak pointer and the destroyed check stop a tween that finishes after teardown from
        // calling into a scene that is gone.
        tween->setTweenCallback([weak, onEnd](const CTweenObject::TargetPtr&) {
            if (const auto me = weak.lock(); me && !me->destroyed()) ((*me).*onEnd)();
        });
    }
    tween->addTween({{"alpha", alpha}}, "linear", seconds);
}
