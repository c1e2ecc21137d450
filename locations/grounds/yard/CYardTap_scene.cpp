/*
 * Runs a turn of the close-up's tap. onTapClicked asks TapTurn what the saved hose-can frame
 * allows, opens the tap, writes a running-water picture and starts a pause that calls
 * turnWaterOff. That closes the tap and, a third of the running time later, setCurrentElementFrame
 * writes back the interrupted frame and clears the running flag. m_bWaterRunning and
 * m_szCurrentSaveFrame carry the run along that path, and three pause fields hold the pending
 * delays, each cancelled before reuse and on teardown.
 */
#include "locations/grounds/yard/CYardTap_scene.h"

#include "engine/CPause.h"
#include "framework/CProgress.h"
#include "framework/CSimpleAnim.h"
#include "framework/effects/CParticleEngine.h"
#include "framework/kit/Particles.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/yard/CFS_yardHoseCan.h"
#include "locations/grounds/yard/CFS_yardTapWater.h"
#include "locations/grounds/yard/TapTurn.h"
#include "platform/flash/display/MovieClip.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CYardTap_scene, kit::Location,
                 {"setCurrentElementFrame", corecode::method(&CYardTap_scene::setCurrentElementFrame)},
                 {"playTapAnim", corecode::method(&CYardTap_scene::playTapAnim)},
                 {"turnWaterOff", corecode::method(&CYardTap_scene::turnWaterOff)},
                 {"showSplashPart", corecode::method(&CYardTap_scene::showSplashPart)},
                 {"onTapClicked", corecode::method(&CYardTap_scene::onTapClicked)})

using namespace grounds;

namespace {
const kit::Sound kTapOn{"turn_tap_on", "SFX/yard_scene/turn_tap_on.ogg"};
const kit::Sound kTapOff{"turn_tap_off", "SFX/yard_scene/turn_tap_off.ogg"};
const kit::Sound kNotConnected{"tap_on_not_connected", "SFX/yard_scene/tap_on_not_connected.ogg"};
constexpr const char* kHoseCan = "FS_yardHoseCan";
constexpr const char* kTapWater = "FS_yardTapWater";

} // namespace

CYardTap_scene::CYardTap_scene() : Location(scene::YardTap) {}

kit::SceneTable CYardTap_scene::table() {
    return kit::SceneTable()
        .back(scene::Yard)
        .link("tap_link", [this] { onTapClicked(); })
        .frameObject(m_pCanHose, kHoseCan)
        .frameObject(m_pTapWater, kTapWater)
        .prebuild({scene::Yard});
}

void CYardTap_scene::init() {
    kit::Location::init();
    if (const auto tap = child("tap_anim")) {
        // The tap rests closed until a turn plays its "open" label.
        tap->gotoAndStop(1);
        m_pTapAnim = keep(corecode::create<CSimpleAnim>(tap));
    }
}

void CYardTap_scene::destructor() {
    if (destroyed()) return;
    // Pending delays are cancelled so none fires after teardown.
    cancel(m_Pause);
    cancel(m_PauseStopWater);
    cancel(m_PauseOff);
    // The splash's per-frame callback would outlive the scene's clip.
    if (m_pSplashPartEngine) m_pSplashPartEngine->destructor();
    m_pSplashPartEngine = nullptr;
    m_pTapAnim = nullptr;
    kit::Location::destructor();
}

void CYardTap_scene::onTapClicked() {
    const int hoseCan = CProgress::GETFRAME(kHoseCan);
    const TapTurn turn = TapTurn::decide(m_bWaterRunning, hoseCan);
    // None covers water already running, a can filling or full, and an unknown save; then the tap
    // does not even turn.
    if (turn.water == TapTurn::Water::None) return;
    playTapAnim(true);
    // Any splash left from an earlier run winds down before a new one may start.
    finishSplash();
    // The delays hold only a weak pointer, so one firing after the scene is gone does nothing.
    const std::weak_ptr<CYardTap_scene> weak = self<CYardTap_scene>();
    // off(frame) builds the callback a pause runs: turnWaterOff with the frame to restore.
    const auto off = [weak](int frame) {
        return [weak, frame] {
            if (const auto me = weak.lock()) me->turnWaterOff(frame);
        };
    };
    switch (turn.water) {
        case TapTurn::Water::FromTap:
            // Example: with the bare tap (hose-can 1) the water picture is saved as 2, and 1400 ms
            // later the tap closes, with frame 1 written back about 467 ms after that.
            CProgress::SETFRAME(kTapWater, 2);
            m_szCurrentSaveFrame = kTapWater;
            startPause(m_Pause, m_nWaterAnimTime, off(turn.restoreFrame));
            break;
        case TapTurn::Water::FromHose:
            // The water shows from the hose while the saved state stays as it was.
            if (m_pCanHose) {
                m_pCanHose->gotoSaveFrame(7);
                m_pCanHose->setFrame(hoseCan, false);
            }
            m_szCurrentSaveFrame = kHoseCan;
            // Hose on (2) keeps its delay in m_PauseStopWater, can taken (6) in m_Pause; either
            // way hoseCan is restored afterwards.
            startPause(hoseCan == 2 ? m_PauseStopWater : m_Pause, m_nWaterAnimTime, off(turn.restoreFrame));
            break;
        case TapTurn::Water::IntoCan:
            // The can's own animation decides when it is full; the tap only runs meanwhile.
            CProgress::SETFRAME(kHoseCan, 4);
            // Returns early, with no splash, running flag or sound; the saved frame 4 is what
            // stops TapTurn from starting a second fill.
            startPause(m_Pause, m_nWaterAnimTime, off(0));
            return;
        case TapTurn::Water::None: return;
    }
    // Reached only by the tap and hose cases, both of which pour onto the ground.
    kit::play(kNotConnected);
    // Blocks further turns until setCurrentElementFrame clears it.
    m_bWaterRunning = true;
    showSplashPart(turn.splashX, turn.splashY);
}

void CYardTap_scene::playTapAnim(bool open) {
    if (!m_pTapAnim || !m_pTapAnim->m_pClip) return;
    // The tap clip's "open" and "close" labels, each with its own sound.
    m_pTapAnim->m_pClip->gotoAndPlay(open ? "open" : "close");
    kit::play(open ? kTapOn : kTapOff);
}

void CYardTap_scene::turnWaterOff(int frame) {
    playTapAnim(false);
    finishSplash();
    // With no interrupted picture pending, closing the tap is all there is to do.
    if (m_szCurrentSaveFrame.empty()) return;
    const std::weak_ptr<CYardTap_scene> weak = self<CYardTap_scene>();
    // Example: 1400 / 3 is about 467 ms after the tap starts closing.
    startPause(m_PauseOff, m_nWaterAnimTime / 3, [weak, frame] {
        if (const auto me = weak.lock()) me->setCurrentElementFrame(frame);
    });
}

void CYardTap_scene::setCurrentElementFrame(int frame) {
    // Only once both are cleared does TapTurn let the tap turn again.
    if (!m_szCurrentSaveFrame.empty()) CProgress::SETFRAME(m_szCurrentSaveFrame, frame);
    m_szCurrentSaveFrame.clear();
    m_bWaterRunning = false;
}

void CYardTap_scene::showSplashPart(double x, double y) {
    // Without the scene clip no splash shows, and any earlier engine stays in the field.
    if (!m_pSceneClip) return;
    m_pSplashPartEngine = kit::addParticles(*m_pSceneClip, kit::waterSplash(), x, y);
}

void CYardTap_scene::finishSplash() {
    // The engine is only finished here; the pointer is kept until a new splash replaces it or
    // teardown destroys it.
    if (m_pSplashPartEngine) m_pSplashPartEngine->finish();
}

void CYardTap_scene::startPause(std::shared_ptr<CPause>& field, double ms, std::function<void()> action) {
    // Cancelling first means a field never leaves an earlier delay running unseen.
    cancel(field);
    field = CPause::create(ms, std::move(action));
}

void CYardTap_scene::cancel(std::shared_ptr<CPause>& field) {
    if (!field) return;
    // The pause is marked and torn down before the field is dropped; a null field is skipped
    // above.
    field->m_bDelete = true;
    field->destructor();
    field = nullptr;
}
