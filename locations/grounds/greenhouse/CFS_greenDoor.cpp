/*
 * Cuts the greenhouse overgrowth one stage for each drop of the shears. The hotspot and the drop
 * sit in always(), so they apply in every state. Each cut below 4 plays the sound named for the
 * current stage, advances one frame and keeps the shears. Reaching 4 removes the shears, stores
 * the door open and returns to the greenhouse after a second.
 */
#include "locations/grounds/greenhouse/CFS_greenDoor.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"

#include <string>

CORECODE_METHODS(CFS_greenDoor, kit::FrameObject, {"onCutVine", corecode::method(&CFS_greenDoor::onCutVine)},
                 {"onDoorClicked", corecode::method(&CFS_greenDoor::onDoorClicked)})

using namespace grounds;

namespace {
constexpr int kClear = 4;
}

kit::State CFS_greenDoor::always() {
    // One hotspot over the door in every state.
    return kit::State().link("vine_link", [this] { onDoorClicked(); }).drop(item::shears, [this] { onCutVine(); });
}

kit::States CFS_greenDoor::states() { return {kit::state(1), kit::state(2), kit::state(3), kit::state(kClear)}; }

void CFS_greenDoor::onState(int n) {
    // Every state change records the frame that onCutVine adds one to.
    m_nCurrentFrame = frame();
    if (n != kClear) return;
    kit::removeItem(item::shears);
    CProgress::SETFRAME(key::greenhouseDoor, 2);
    kit::retireHint(30);
    // The delay belongs to the door: leaving the close-up first cancels it.
    after(1000, kit::goTo(scene::Greenhouse));
}

void CFS_greenDoor::onDoorClicked() { kit::showCaption("greenhouse1"); }

void CFS_greenDoor::onCutVine() {
    const int n = frame();
    // Once clear, another drop does nothing: no sound, no frame change and no retainItem.
    if (n >= kClear) return;
    // Example: at frame 2 the sound "cut_overgrown2" plays and frame 3 is set; the next cut sets
    // 4, which onState handles.
    const std::string cut = "cut_overgrown" + std::to_string(n);
    kit::play({cut, "SFX/greenhouse_scene/" + cut + ".ogg"});
    setFrame(m_nCurrentFrame + 1);
    kit::retainItem();
}
