/*
 * Builds the moon dial close-up, where clicking the dial shows a caption and the gloves can be
 * taken. Taking them stores frame 2 under key::moonDialLink, the frame object the garden shows for
 * the dial, and retires the gloves' hint.
 */
#include "locations/grounds/garden/CMoonDial_scene.h"

#include "framework/CProgress.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CMoonDial_scene, kit::Location,
                 {"onCollectGloves", corecode::method(&CMoonDial_scene::onCollectGloves)})

using namespace grounds;

CMoonDial_scene::CMoonDial_scene() : Location(scene::MoonDial) {}

kit::SceneTable CMoonDial_scene::table() {
    return kit::SceneTable()
        .back(scene::Garden)
        .item("gloves", item::gardenGloves, [this] { onCollectGloves(); })
        .link("moondial_link", kit::caption("garden3"))
        .prebuild({scene::Garden});
}

void CMoonDial_scene::onCollectGloves() {
    // The garden's dial link stays usable at 2, since it sits in the shared State.
    CProgress::SETFRAME(key::moonDialLink, 2);
    kit::retireHint(26);
}
