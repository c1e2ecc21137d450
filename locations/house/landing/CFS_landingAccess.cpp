/*
 * Drives the first landing's way on. In frame 1 the darkness hotspot only shows a caption. In
 * frame 2 a hotspot goes to the upper landing, and a bathroom door object is built on the child
 * clip "FS_bathroomDoor", leading to the bathroom.
 */
#include "locations/house/landing/CFS_landingAccess.h"

#include "engine/CFunctionsb.h"
#include "framework/kit/OpenThenEnterDoor.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_landingAccess, kit::FrameObject,
                 {"onDarknessClicked", corecode::method(&CFS_landingAccess::onDarknessClicked)},
                 {"onLandingClicked", corecode::method(&CFS_landingAccess::onLandingClicked)})

kit::States CFS_landingAccess::states() {
    kit::noteSceneTarget(house::scene::Landing2);
    return {
        kit::state(1).link("darkness_link", [this] { onDarknessClicked(); }),
        kit::state(2).link("landing2_link", [this] { onLandingClicked(); }),
    };
}

void CFS_landingAccess::onState(int n) {
    // Cleared on every state change, so frame 1 never keeps a door left over from an earlier frame
    // 2.
    m_pBathroomFS = nullptr;
    if (n != 2) return;
    m_pBathroomFS = corecode::create<kit::OpenThenEnterDoor>(
        CFunctionsb::getChildAsMovieClip(m_pClip.get(), "FS_bathroomDoor"), "bathroom_link", house::scene::Bathroom);
    // Keeps the door alive for as long as frame 2 lasts.
    keepForState(m_pBathroomFS);
}

void CFS_landingAccess::onDarknessClicked() { kit::showCaption("landing1_1"); }

void CFS_landingAccess::onLandingClicked() {
    flash::utils::trace("landing clicked");
    kit::gotoScene(house::scene::Landing2);
}
