/*
 * Fuse box close-up. The scene table binds the four screws, the fusebox object and the screwdriver
 * pickup to progress. init adds the main switch only when the clip has an "onswitch" child. The
 * screw callbacks decide when the lid counts as off, and leaving the scene retires hints according
 * to the fusebox's stored frame.
 */
#include "locations/house/fusebox/CFusebox_scene.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/fusebox/CFS_fusebox.h"
#include "locations/house/fusebox/CFuseOnSwitch.h"
#include "locations/house/fusebox/CFuseboxScrew.h"

#include <algorithm>
#include <array>

CORECODE_METHODS(CFusebox_scene, kit::Location, {"onScrewClicked", corecode::method(&CFusebox_scene::onScrewClicked)},
                 {"onScrewDriverCollected", corecode::method(&CFusebox_scene::onScrewDriverCollected)})

using namespace house;

namespace {
constexpr std::array<const char*, 4> kScrews{"screw1", "screw2", "screw3", "screw4"};
}

CFusebox_scene::CFusebox_scene() : Location(scene::Fusebox) {}

kit::SceneTable CFusebox_scene::table() {
    // All four screws share this one callback, so onScrewClicked cannot tell which screw called
    // and checks them all.
    const std::function<void(bool)> onScrew = [this](bool done) { onScrewClicked(done); };
    return kit::SceneTable()
        .back(scene::Cellar)
        .frameObject(screw1, kScrews[0], onScrew)
        .frameObject(screw2, kScrews[1], onScrew)
        .frameObject(screw3, kScrews[2], onScrew)
        .frameObject(screw4, kScrews[3], onScrew)
        .frameObject(fusebox, key::fusebox)
        .item("screwdriver", item::screwdriver, [this] { onScrewDriverCollected(); })
        .prebuild({scene::Cellar});
}

void CFusebox_scene::init() {
    kit::Location::init();
    if (const auto clip = child("onswitch")) onswitch = keep(corecode::create<CFuseOnSwitch>(clip));
}

// Hints are retired according to the fusebox's stored frame before the base SwitchFrom runs.
void CFusebox_scene::SwitchFrom() {
    const int box = CProgress::GETFRAME(key::fusebox);
    if (box == 3) kit::retireHint(3);
    if (box == 5) kit::retireHint(50);
    Location::SwitchFrom();
}

void CFusebox_scene::onScrewDriverCollected() {
    CProgress::SETFRAME(key::sceneFusebox, 2);
    kit::retireHint(2);
}

void CFusebox_scene::onScrewClicked(bool done) {
    // Read from stored progress under the screws' clip names, not from the screw objects.
    const bool screwsRemain =
        std::any_of(kScrews.begin(), kScrews.end(), [](const char* screw) { return CProgress::GETFRAME(screw) == 1; });
    if (!done) {
        // The lid counts as off from the moment the last screw is started, and the screwdriver
        // leaves then too (when the garden gate is done with it), so leaving the close-up while
        // that screw turns loses neither.
        if (!screwsRemain) CProgress::SETFRAME(key::fusebox, 3, false);
        kit::usePart(item::screwdriver, screwsRemain, kit::SharedItemRule::frameAtLeast(key::gardenGate, 2));
        return;
    }
    // Another screw still in place ends it here, and a screw still turning fails the done() check
    // below, so whichever screw finishes last marks the lid off. Example: screw 3 finishes while
    // screw 4 turns, so nothing happens until screw 4 makes its own true call.
    if (screwsRemain) return;
    for (const auto& screw : {screw1, screw2, screw3, screw4})
        if (!screw || !screw->done()) return;
    CProgress::SETFRAME(key::fusebox, 2);
    CProgress::SETFRAME(key::fusebox, 3, false);
    kit::retireHint(3);
}
