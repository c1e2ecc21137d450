/*
 * Runs the kitchen's back door. When shut (1) it leads to its close-up and holds the three plank
 * pictures; when open (2) it leads to the garden. onState builds the planks only on entering state
 * 1 and ties them to that state, and the destructor clears them after the base teardown.
 */
#include "locations/house/kitchen/CFS_kitchenDoor.h"

#include "engine/CFunctionsb.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/house/HouseNames.h"
#include "locations/house/kitchen/CFS_KitchenPlank.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_kitchenDoor, kit::FrameObject,
                 {"onOpenDoorClicked", corecode::method(&CFS_kitchenDoor::onOpenDoorClicked)},
                 {"onDoorClicked", corecode::method(&CFS_kitchenDoor::onDoorClicked)})

using namespace house;

kit::States CFS_kitchenDoor::states() {
    // Both targets are noted whichever state is current.
    kit::noteSceneTarget(scene::KitchenDoor);
    kit::noteSceneTarget(grounds::scene::Garden);
    return {
        kit::state(1).link("kitchenDoor_link", [this] { onDoorClicked(); }),
        kit::state(2).link("toGarden_link", [this] { onOpenDoorClicked(); }),
    };
}

void CFS_kitchenDoor::destructor() {
    // A second call returns at once, so the base destructor runs only once.
    if (destroyed()) return;
    kit::FrameObject::destructor();
    m_plankTop = m_plankMid = m_plankBot = nullptr;
}

void CFS_kitchenDoor::onState(int n) {
    // Cleared on every change, so leaving state 1 drops the planks; keepForState holds them while
    // state 1 lasts.
    m_plankTop = m_plankMid = m_plankBot = nullptr;
    if (n != 1 || !m_pClip) return;
    // The planks are pictures inside the shut door; they go with that state.
    const auto plank = [this](const char* name) -> std::shared_ptr<CFS_KitchenPlank> {
        const auto clip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), name);
        // A missing child leaves that plank's field null instead of failing the others.
        if (!clip) return nullptr;
        auto object = corecode::create<CFS_KitchenPlank>(clip);
        keepForState(object);
        return object;
    };
    m_plankTop = plank(key::scenePlankTop);
    m_plankMid = plank(key::scenePlankMid);
    m_plankBot = plank(key::scenePlankBot);
}

void CFS_kitchenDoor::onDoorClicked() { kit::gotoScene(scene::KitchenDoor); }

void CFS_kitchenDoor::onOpenDoorClicked() { kit::gotoScene(grounds::scene::Garden); }
