/*
 * Declares the entrance's table: back leads to the tunnel exit, "out_link" leads to the nave, and
 * both neighbours are built ahead.
 */
#include "locations/house/church/CChurchEnt_scene.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CChurchEnt_scene, kit::Location)

using namespace house;

CChurchEnt_scene::CChurchEnt_scene() : Location(scene::ChurchEnt) {}

kit::SceneTable CChurchEnt_scene::table() {
    return kit::SceneTable()
        .back(scene::TunnelExit)
        .link("out_link", kit::goTo(scene::Church))
        .prebuild({scene::Church, scene::TunnelExit});
}
