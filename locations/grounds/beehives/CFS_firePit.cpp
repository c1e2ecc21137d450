/*
 * The fire pit's frame object. In states 1 to 3, each state takes one item by drop (shavings,
 * match, bellows). Each drop retires a hint, removes the item, plays its sound and advances the
 * frame; onState then starts the particles for the new frame. States 4 and 5 take no clicks or
 * drops. After fanning, the close-up returns to the beehives after kGoBackMs, and the beehives
 * scene then moves the stored frame on to smoke. Particles live in m_particles until destructor.
 */
#include "locations/grounds/beehives/CFS_firePit.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/beehives/FireAndSmoke.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_firePit, kit::FrameObject, {"showSmoke", corecode::method(&CFS_firePit::showSmoke)},
                 {"onBellowsDropped", corecode::method(&CFS_firePit::onBellowsDropped)},
                 {"onFireClick", corecode::method(&CFS_firePit::onFireClick)},
                 {"showFire", corecode::method(&CFS_firePit::showFire)},
                 {"onMatchesDropped", corecode::method(&CFS_firePit::onMatchesDropped)},
                 {"onWoodShavingsClick", corecode::method(&CFS_firePit::onWoodShavingsClick)},
                 {"onSawDustDropped", corecode::method(&CFS_firePit::onSawDustDropped)},
                 {"onEmptyFireplaceClick", corecode::method(&CFS_firePit::onEmptyFireplaceClick)})

using namespace grounds;

namespace {
const kit::Sound kPlaceShavings{"place_shavings", "SFX/beehives_scene/place_shavings.ogg"};
const kit::Sound kStrikeMatch{"strike_match", "SFX/beehives_scene/strike_match.ogg"};
const kit::Sound kBellows{"bellows", "SFX/beehives_scene/bellows.ogg"};
} // namespace

kit::States CFS_firePit::states() {
    // Each state accepts only the next item in order. kFanned and kSmoke have no link or drop.
    return {
        kit::state(kEmpty)
            .link("fire_link", [this] { onEmptyFireplaceClick(); })
            .drop(item::woodShavings, [this] { onSawDustDropped(); }),
        kit::state(kShavings)
            .link("fire_link", [this] { onWoodShavingsClick(); })
            .drop(item::matchstick, [this] { onMatchesDropped(); }),
        kit::state(kLit)
            .link("fire_link", [this] { onFireClick(); })
            .drop(item::bellows, [this] { onBellowsDropped(); }),
        kit::state(kFanned),
        kit::state(kSmoke),
    };
}

void CFS_firePit::onState(int n) {
    // kEmpty and kShavings show no particles; they fall to default.
    switch (n) {
        case kLit:
            // The first lighting grows from nothing; every later showing is already burning.
            if (CProgress::GETBOOL(kInstantFire, false)) {
                showFire(true);
            } else {
                showFire(false);
                CProgress::SETBOOL(kInstantFire, true);
            }
            break;
        case kFanned:
            // Fanned straight from the small fire, that fire burns on; a fresh visit lights it again.
            if (!m_pClip || !m_pClip->getChildByName(firepit::pitFire().name)) showFire(true);
            // The big smoke grows from nothing.
            showSmoke(false, false);
            // 3000 ms later the close-up returns to the beehives, which reads kFanned there.
            after(kGoBackMs, kit::goTo(scene::Beehives));
            break;
        case kSmoke: showSmoke(true, true); break;
        default: break;
    }
}

void CFS_firePit::showSmoke(bool small, bool prewarm) {
    if (m_pClip) firepit::show(m_particles, *m_pClip, firepit::pitSmoke(small), prewarm);
}

void CFS_firePit::showFire(bool prewarm) {
    if (m_pClip) firepit::show(m_particles, *m_pClip, firepit::pitFire(), prewarm);
    kit::play(firepit::kFireLoop);
}

void CFS_firePit::onSawDustDropped() {
    kit::retireHint(65);
    kit::removeItem(item::woodShavings);
    kit::play(kPlaceShavings);
    setFrame(kShavings);
    // This mirrors the shavings in the beehives' picture; 3 marks the lit fire below.
    CProgress::SETFRAME(key::sceneFirePit, 2);
}

void CFS_firePit::onMatchesDropped() {
    kit::retireHint(66);
    kit::removeItem(item::matchstick);
    kit::play(kStrikeMatch);
    setFrame(kLit);
    CProgress::SETFRAME(key::sceneFirePit, 3);
}

void CFS_firePit::onBellowsDropped() {
    kit::retireHint(67);
    kit::removeItem(item::bellows);
    kit::play(kBellows);
    // key::sceneFirePit is left at 3, so the beehives' picture stays lit.
    setFrame(kFanned);
}

void CFS_firePit::onEmptyFireplaceClick() { kit::showCaption("beehive2"); }

// Clicking the laid shavings gives no caption.
void CFS_firePit::onWoodShavingsClick() {}

void CFS_firePit::onFireClick() { kit::showCaption("beehive3"); }

void CFS_firePit::destructor() {
    m_particles.dispose();
    FrameObject::destructor();
}
