/*
 * Builds the hatch close-up's scene table: back to the cellar, a first-visit entry, a link down
 * into the tunnel, and both neighbouring scenes prebuilt.
 */
#include "locations/house/cellar/CHatch_scene.h"

#include "locations/house/HouseNames.h"

CORECODE_METHODS(CHatch_scene, kit::Location)

using namespace house;

CHatch_scene::CHatch_scene() : Location(scene::Hatch) {}

kit::SceneTable CHatch_scene::table() {
    return kit::SceneTable()
        .back(scene::Cellar)
        .firstVisit("tunnelReveal_first", "cellar9")
        .link("tunnel_link", kit::goTo(scene::Tunnel))
        .prebuild({scene::Cellar, scene::Tunnel});
}
