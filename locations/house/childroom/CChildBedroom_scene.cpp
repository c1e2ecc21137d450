/*
 * Sets up the child's bedroom. Its scene table wires the room's links to the handlers below and
 * shows the jack-in-the-box picture stored under its close-up's key, with a link into that
 * close-up. It also adds dust and two lights. Clicking the monkey plays its animation and two
 * timed tambourine taps. The other handlers show a caption or a journal page, or go to the block
 * toy.
 */
#include "locations/house/childroom/CChildBedroom_scene.h"

#include "framework/kit/Journal.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CChildBedroom_scene, kit::Location,
                 {"onShelveClick", corecode::method(&CChildBedroom_scene::onShelveClick)},
                 {"playTambourine", corecode::method(&CChildBedroom_scene::playTambourine)},
                 {"onMonkeyClick", corecode::method(&CChildBedroom_scene::onMonkeyClick)},
                 {"onBlockToy", corecode::method(&CChildBedroom_scene::onBlockToy)},
                 {"onJournalClicked", corecode::method(&CChildBedroom_scene::onJournalClicked)})

using namespace house;

namespace {
const kit::Sound kTambourine{"tambourine", "SFX/childrensbedroom_scene/tambourine.ogg"};
// The monkey's two shakes of the tambourine, after it starts.
constexpr double kFirstShakeMs = 225;
constexpr double kSecondShakeMs = 460;
} // namespace

CChildBedroom_scene::CChildBedroom_scene() : Location(scene::ChildBedroom) {}

kit::SceneTable CChildBedroom_scene::table() {
    // The jack box's frame object gets only the single state given here. Whatever picture its
    // stored frame shows, jack_link leads into the close-up.
    return kit::SceneTable()
        .back(scene::Landing2)
        .link("blocktoy_link", [this] { onBlockToy(); })
        .anim("monkey_anim")
        .link("monkey_link", [this] { onMonkeyClick(); })
        .link("shelf_link", [this] { onShelveClick(); })
        .link("journal_link", [this] { onJournalClicked(); })
        // The box's picture (1 to 6) is set by its close-up.
        .frameObject(key::sceneJackBox, {}, kit::State().link("jack_link", kit::goTo(scene::JackInBox)))
        .effects({kit::Dust{.spawnChance = 10,
                            .maxMotes = 14,
                            .additive = true,
                            .alpha = 0.4,
                            .exponent = 6,
                            .maxZDepth = 700,
                            .windX = 0,
                            .turbulenceScale = 2,
                            .turbulenceSpeed = 0.005,
                            .map = "Cdust_mask_bathroom"},
                  kit::Light{.x = 382,
                             .y = 211.05,
                             .speed = 8,
                             .addToCurve = 10,
                             .divideCurveBy = 16,
                             .flicker = false,
                             .alpha = 0.5,
                             .width = 116.9,
                             .height = 116.9},
                  kit::Light{.x = 532.05,
                             .y = 82.15,
                             .speed = 6,
                             .addToCurve = 3,
                             .divideCurveBy = 10,
                             .flicker = false,
                             .alpha = 1,
                             .width = 297.8,
                             .height = 362.75}});
}

void CChildBedroom_scene::init() {
    kit::Location::init();
    // This may be null when the art has no monkey_anim. onMonkeyClick then does nothing.
    m_pMonkeyAnim = child("monkey_anim");
}

void CChildBedroom_scene::onShelveClick() { kit::showCaption("childbed1"); }

void CChildBedroom_scene::playTambourine() { kit::play(kTambourine); }

void CChildBedroom_scene::onMonkeyClick() {
    // A frame past 1 means the animation is still running.
    if (!m_pMonkeyAnim || m_pMonkeyAnim->currentFrame() > 1) return;
    m_pMonkeyAnim->play();
    // The callbacks hold only a weak pointer. A shake that comes due after the room is gone does
    // nothing.
    const auto shake = [weak = std::weak_ptr<CChildBedroom_scene>(self<CChildBedroom_scene>())] {
        if (const auto me = weak.lock()) me->playTambourine();
    };
    // Both delays count from the click, so the two taps come 235 ms apart.
    m_pPause1 = after(kFirstShakeMs, shake);
    m_pPause2 = after(kSecondShakeMs, shake);
}

void CChildBedroom_scene::onBlockToy() { kit::gotoScene(scene::BlockToy); }

// The room's journal link always opens page 8.
void CChildBedroom_scene::onJournalClicked() { kit::showJournalPage(8); }
