/*
 * Runs the painting close-up's frames. Dropping turpentine on the dark frame 1 leads to frame 2's
 * animation, where a timer moves a scrub cloth along a ScrubCloth path every tick. The animation's
 * callbacks switch to frame 3 and fade the cloth out. The first time frame 3 is shown, a progress
 * flag is set and a caption appears. Entering any frame first drops the previous frame's cloth
 * clip and timer.
 */
#include "locations/house/attic/CFS_atticPainting.h"

#include "engine/CFunctionsb.h"
#include "engine/CMainTimer.h"
#include "framework/CProgress.h"
#include "framework/CTweenObject.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_atticPainting, kit::FrameObject,
                 {"resetRotVals", corecode::method(&CFS_atticPainting::resetRotVals)},
                 {"onPaintRevealed", corecode::method(&CFS_atticPainting::onPaintRevealed)},
                 {"update", corecode::method(&CFS_atticPainting::update)},
                 {"fadeOutCloth", corecode::method(&CFS_atticPainting::fadeOutCloth)},
                 {"onTurpentineDropped", corecode::method(&CFS_atticPainting::onTurpentineDropped)},
                 {"onPaintClick", corecode::method(&CFS_atticPainting::onPaintClick)})

using namespace house;

namespace {
const kit::Sound kSplash{"splash_turpentine_on_painting", "SFX/attic_scene/splash_turpentine_on_painting.ogg"};
// Set once the cleaned painting's caption has been shown.
constexpr const char* kTipShown = "paintingTip_first";
} // namespace

kit::States CFS_atticPainting::states() {
    return {
        kit::state(1)
            .link("painting_link", [this] { onPaintClick(); })
            .drop(item::turpentine, [this] { onTurpentineDropped(); }),
        kit::state(2).anim(
            "anim", [this] { onPaintRevealed(); }, [this] { fadeOutCloth(); }),
        kit::state(3),
    };
}

void CFS_atticPainting::onState(int n) {
    m_pScrubCloth = nullptr;
    m_pTimer = nullptr;
    if (n == 3) {
        // The flag lives in progress, not in this object, so the caption appears once across all
        // visits.
        if (CProgress::GETBOOL(kTipShown)) return;
        CProgress::SETBOOL(kTipShown, true);
        kit::showCaption("attic2");
        return;
    }
    if (n != 2) return;
    const auto anim = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "anim");
    // The cloth is a child of the "anim" child; if either is missing, frame 2 runs with no cloth
    // and no timer.
    m_pScrubCloth = anim ? CFunctionsb::getChildAsMovieClip(anim.get(), "cloth") : nullptr;
    if (!m_pScrubCloth) {
        flash::utils::trace("CFS_atticPainting : onEnterFrame2 : CANNOT FIND SCRUB CLOTH");
        return;
    }
    // Starting from transparent, the cloth fades in over kClothFadeSeconds, 0.5 s.
    m_pScrubCloth->set_alpha(0);
    fadeCloth(1);
    // The cloth's current place becomes the centre of its path, and the fresh ScrubCloth starts
    // both angles at 0 every time frame 2 is entered.
    m_cloth = ScrubCloth(m_pScrubCloth->x(), m_pScrubCloth->y());
    // The timer calls update on each tick; the next onState clears it.
    m_pTimer = corecode::CMainTimer::addCallback("scrubTimer", self<CFS_atticPainting>(), &CFS_atticPainting::update);
    keepForState(m_pTimer);
}

void CFS_atticPainting::fadeCloth(double alpha) {
    if (!m_pScrubCloth) return;
    // Each call makes a new tween on the cloth, kept for the current state; with no cloth, nothing
    // happens.
    auto tween = corecode::create<CTweenObject>(m_pScrubCloth);
    tween->addTween({{"alpha", alpha}}, "", kClothFadeSeconds);
    keepForState(tween);
}

void CFS_atticPainting::update() {
    if (!m_pScrubCloth) return;
    const ScrubCloth::Point p = m_cloth.update();
    m_pScrubCloth->set_x(p.x);
    m_pScrubCloth->set_y(p.y);
}

void CFS_atticPainting::fadeOutCloth() { fadeCloth(0); }

void CFS_atticPainting::resetRotVals() { m_cloth.resetRotVals(); }

void CFS_atticPainting::onPaintRevealed() {
    setFrame(3);
    // Puts the small circle back to radius 50, speed 20 and angle 0.
    resetRotVals();
}

void CFS_atticPainting::onTurpentineDropped() {
    kit::retireHint(75);
    kit::useKey(*this, item::turpentine, 2, 3);
    // Cleaning also sets the wallpaper and the attic's picture of the painting to frame 2, so
    // other scenes show the change.
    CProgress::SETFRAME(key::wallpaper, 2);
    CProgress::SETFRAME(key::scenePainting, 2);
    kit::play(kSplash);
}

void CFS_atticPainting::onPaintClick() { kit::showCaption("attic1"); }
