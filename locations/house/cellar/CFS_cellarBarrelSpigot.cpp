/*
 * Runs the barrel's tap hole. Dropping the spigot fits it (state 2). Clicking the barrel then
 * turns the tap: it sets state 3, which is stored as 4, and writes the cellar barrel as drained
 * (frame 3). After m_nWineRunTime ms the game returns to the cellar.
 */
#include "locations/house/cellar/CFS_cellarBarrelSpigot.h"

#include "engine/CPause.h"
#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_cellarBarrelSpigot, kit::FrameObject,
                 {"onBarrelClicked", corecode::method(&CFS_cellarBarrelSpigot::onBarrelClicked)},
                 {"onSpigotDropped", corecode::method(&CFS_cellarBarrelSpigot::onSpigotDropped)})

using namespace house;

namespace {
const kit::Sound kAddSpigot{"add_spigot", "SFX/cellar_scene/add_spigot.ogg"};
const kit::Sound kTurnSpigot{"turn_spigot", "SFX/cellar_scene/turn_spigot.ogg"};
// The running wine uses the yard's watering-can fill sound.
const kit::Sound kWineRunning{"fill_watering_can", "SFX/yard_scene/fill_watering_can.ogg"};
} // namespace

kit::States CFS_cellarBarrelSpigot::states() {
    return {
        kit::state(1)
            .link("barrel_link", [this] { onBarrelClicked(); })
            .drop(item::spigot, [this] { onSpigotDropped(); }),
        kit::state(2).link("barrel_link", [this] { onBarrelClicked(); }),
        kit::state(3).store(4).then(
            [this] { m_pPause = after(m_nWineRunTime, [] { kit::gotoScene(scene::Cellar); }); }),
        kit::state(4),
    };
}

void CFS_cellarBarrelSpigot::onSpigotDropped() {
    kit::removeItem(item::spigot);
    setFrame(2);
    kit::play(kAddSpigot);
}

void CFS_cellarBarrelSpigot::onBarrelClicked() {
    // Clicks in any other state, before the spigot is fitted or after the wine has run, do
    // nothing.
    if (frame() != 2) return;
    kit::retireHint(90);
    setFrame(3);
    // Writes the cellar barrel straight to state 3, the drained barrel that can be rolled.
    // CBarrel_scene raises the frame to 2 only when it is below 2, so this value is kept.
    CProgress::SETFRAME(key::cellarBarrel, 3, false);
    kit::play(kTurnSpigot);
    kit::play(kWineRunning);
}
