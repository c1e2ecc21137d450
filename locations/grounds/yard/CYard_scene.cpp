/*
 * The yard location: its back link leads to the garden, its three pictures (shed door, tap and
 * gate) are bound from their saved keys, and a fixed set of dust and fog effects plays over it.
 */
#include "locations/grounds/yard/CYard_scene.h"

#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/yard/CFS_shedDoor.h"
#include "locations/grounds/yard/CFS_yardGate.h"
#include "locations/grounds/yard/CFS_yardTap.h"

CORECODE_METHODS(CYard_scene, kit::Location)

using namespace grounds;

CYard_scene::CYard_scene() : Location(scene::Yard) {}

kit::SceneTable CYard_scene::table() {
    return kit::SceneTable()
        .back(scene::Garden)
        .frameObject(m_pShedDoor, key::shedDoor)
        .frameObject(m_pTapLink, "FS_yardTap")
        .frameObject(m_pYardgate, "FS_yardGate")
        .effects(setSceneEffects());
}

// Called from table() each time the scene table is built, and virtual, so a subclass can swap the
// yard's dust and four fog banks for its own.
std::vector<kit::Effect> CYard_scene::setSceneEffects() {
    return {kit::openAirDust(12, 7, 650, 0.6), kit::rollingFog(800.25, 111.8, 494.35, 124.25, 0.35, 0.5),
            kit::rollingFog(691.1, 360.35, 371.4, 119.2, 0.4, 0.65),
            kit::rollingFog(260.1, 405.4, 767.75, 192.15, 0.45, 0.8),
            kit::rollingFog(546.1, 474.4, 767.75, 192.15, 0.5, 0.9)};
}
