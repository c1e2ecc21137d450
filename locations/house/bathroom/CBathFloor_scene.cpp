/*
 * Runs the floor close-up. Clicking shows a caption. Dropping the sledgehammer plays the smash,
 * removes the hammer, stores the floor as broken and returns to the bathroom.
 */
#include "locations/house/bathroom/CBathFloor_scene.h"

#include "engine/sound/CSound.h"
#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/bathroom/BathroomSounds.h"

CORECODE_METHODS(CBathFloor_scene, kit::Location,
                 {"onFloorSmashed", corecode::method(&CBathFloor_scene::onFloorSmashed)},
                 {"onHammerDrop", corecode::method(&CBathFloor_scene::onHammerDrop)},
                 {"onFloorClick", corecode::method(&CBathFloor_scene::onFloorClick)})

using namespace house;

CBathFloor_scene::CBathFloor_scene() : Location(scene::BathFloor) {}

kit::SceneTable CBathFloor_scene::table() {
    kit::noteSceneTarget(scene::Bathroom);
    return kit::SceneTable()
        .back(scene::Bathroom)
        .link("floor_link", [this] { onFloorClick(); })
        .drop(item::sledgehammer, [this] { onHammerDrop(); });
}

void CBathFloor_scene::onFloorClick() { kit::showCaption("bath1"); }

void CBathFloor_scene::onHammerDrop() {
    kit::retireHint(85);
    // The smash sound is kept in m_pSmashSound while the scene changes straight after.
    m_pSmashSound = kit::play(bathroom::kFloorSmash);
    kit::removeItem(item::sledgehammer);
    // The bathroom builds its floor broken when it is shown again, straight away.
    CProgress::SETFRAME(key::bathroomFloor, 2, false);
    // onFloorSmashed only changes scene, so everything above must happen before it.
    onFloorSmashed();
}

void CBathFloor_scene::onFloorSmashed() { kit::gotoScene(scene::Bathroom); }
