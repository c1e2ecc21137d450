/*
 * Builds the back door close-up from six nails, three planks and the lock, and gives each nail and
 * plank a callback into this scene. Each nail report reruns onNailClicked. It pairs every plank
 * with its two nails and lets boardeddoor::plankStep choose whether the plank falls, is recorded
 * as down, or stays. It then reads all six nails' stored frames. If none remain, it sets
 * kitchenPlanksRemoved, which the lock's handle checks before opening the door.
 */
#include "locations/house/kitchen/CKitchenDoor_scene.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/kitchen/BoardedDoor.h"
#include "locations/house/kitchen/CFS_kitchenDoorKey.h"
#include "locations/house/kitchen/CKitchenDoorNail.h"
#include "locations/house/kitchen/CKitchenPlank.h"
#include "platform/flash/utils/Trace.h"

#include <array>
#include <functional>

CORECODE_METHODS(CKitchenDoor_scene, kit::Location,
                 {"onNailClicked", corecode::method(&CKitchenDoor_scene::onNailClicked)},
                 {"onPlankClick", corecode::method(&CKitchenDoor_scene::onPlankClick)})

using namespace house;

namespace {
constexpr std::array<const char*, 6> kNails{"nail1", "nail2", "nail3", "nail4", "nail5", "nail6"};
} // namespace

CKitchenDoor_scene::CKitchenDoor_scene() : Location(scene::KitchenDoor) {}

kit::SceneTable CKitchenDoor_scene::table() {
    // Each of the six nails shares one handler, and so does each of the three planks, so a report
    // never says which nail or plank it came from; onNailClicked rechecks them all.
    const std::function<void()> onNail = [this] { onNailClicked(); };
    const std::function<void()> onPlank = [this] { onPlankClick(); };
    return kit::SceneTable()
        .back(scene::Kitchen)
        .frameObject(nail1, kNails[0], onNail)
        .frameObject(nail2, kNails[1], onNail)
        .frameObject(nail3, kNails[2], onNail)
        .frameObject(nail4, kNails[3], onNail)
        .frameObject(nail5, kNails[4], onNail)
        .frameObject(nail6, kNails[5], onNail)
        .frameObject(plankTop, "plankTop", onPlank)
        .frameObject(plankMid, "plankMid", onPlank)
        .frameObject(plankBot, "plankBot", onPlank)
        .frameObject(kitchenDoorKey, "FS_kitchenDoorKey")
        .prebuild({scene::Kitchen});
}

void CKitchenDoor_scene::SwitchFrom() {
    // The hint is retired again on leaving, covering a visit where the flag was already set.
    if (CProgress::GETVAL(key::kitchenPlanksRemoved) == 1) kit::retireHint(24);
    Location::SwitchFrom();
}

void CKitchenDoor_scene::onPlankClick() { kit::showCaption("kitchen8"); }

void CKitchenDoor_scene::onNailClicked() {
    struct Row {
        const std::shared_ptr<CKitchenPlank>& plank;
        const std::shared_ptr<CKitchenDoorNail>& first;
        const std::shared_ptr<CKitchenDoorNail>& second;
        const char* picture; // the plank as the kitchen shows it
    };
    // Each row pairs nails 1-2 with the top plank, 3-4 with the middle and 5-6 with the bottom.
    // The Row fields are references to the members, so they see whatever objects exist at this
    // moment.
    const Row rows[] = {{plankTop, nail1, nail2, key::scenePlankTop},
                        {plankMid, nail3, nail4, key::scenePlankMid},
                        {plankBot, nail5, nail6, key::scenePlankBot}};
    for (const Row& row : rows) {
        // Made in order, so a nail restored mid-pull may report before the planks exist.
        if (!row.plank || !row.first || !row.second) continue;
        // The choice depends only on the three current frames: the plank's and its two nails'.
        switch (boardeddoor::plankStep(row.plank->frame(), row.first->frame(), row.second->frame())) {
            case boardeddoor::PlankStep::Fall:
                row.plank->removePlankAnim();
                // Frame 2 of a kitchen plank picture is the plank down, as the kitchen door shows
                // it.
                CProgress::SETFRAME(row.picture, 2);
                break;
            case boardeddoor::PlankStep::CountAsDown:
                // Down for good even if the close-up is left before the nails are out.
                CProgress::SETFRAME(row.picture, 2, false);
                row.plank->setFrame(3, false);
                break;
            case boardeddoor::PlankStep::None: break;
        }
    }
    std::array<int, 6> nails{};
    // The stored frames are read by name, not from the nail objects, so a nail not yet built still
    // counts.
    for (std::size_t i = 0; i < kNails.size(); ++i) nails[i] = CProgress::GETFRAME(kNails[i]);
    if (boardeddoor::nailsRemain(nails)) {
        // While any nail remains, the hammer is retained and kitchenPlanksRemoved stays unset.
        kit::retainItem();
        return;
    }
    CProgress::SETVAL(key::kitchenPlanksRemoved, 1);
    kit::retireHint(24);
    // The hammer's other use is the prelobby vase; once that is smashed it has no use left.
    if (CProgress::GETFRAME(key::prelobbyVase) > 1) {
        flash::utils::trace("remove hammer");
        kit::removeItem(item::hammer);
    }
}
