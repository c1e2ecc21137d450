/*
 * Builds the barrel close-up, reached from and returning to the shack, where the spigot can be
 * collected. Collecting it retires a hint and stores frame 2 under key::shackSpigot. The shack's
 * barrel frame object reads that key to show the barrel without its spigot.
 */
#include "locations/grounds/forest/CShackBarrel_scene.h"

#include "framework/CProgress.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"

CORECODE_METHODS(CShackBarrel_scene, kit::Location,
                 {"onSpigotCollected", corecode::method(&CShackBarrel_scene::onSpigotCollected)})

using namespace grounds;

CShackBarrel_scene::CShackBarrel_scene() : Location(scene::ShackBarrel) {}

kit::SceneTable CShackBarrel_scene::table() {
    return kit::SceneTable()
        .back(scene::Shack)
        .item("spigot", item::spigot, [this] { onSpigotCollected(); })
        .prebuild({scene::Shack});
}

void CShackBarrel_scene::onSpigotCollected() {
    kit::retireHint(84);
    // The shack's picture of the barrel, shown when the shack is next built.
    CProgress::SETFRAME(key::shackSpigot, 2);
}
