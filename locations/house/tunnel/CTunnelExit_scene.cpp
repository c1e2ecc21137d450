/*
 * The tunnel exit's scene table: back returns to the tunnel, the out link leads to the church
 * entrance, and both neighbours are prebuilt.
 */
#include "locations/house/tunnel/CTunnelExit_scene.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CTunnelExit_scene, kit::Location)

using namespace house;

CTunnelExit_scene::CTunnelExit_scene() : Location(scene::TunnelExit) {}

kit::SceneTable CTunnelExit_scene::table() {
    return kit::SceneTable()
        .back(scene::Tunnel)
        .link("out_link", kit::goTo(scene::ChurchEnt))
        .prebuild({scene::ChurchEnt, scene::Tunnel});
}
