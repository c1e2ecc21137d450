/*
 * Draws the hallway's bookcase from the close-up's stored frame, and a click leads to the bookcase
 * close-up.
 */
#include "locations/house/hallway/CFS_fallingBooks.h"

#include "framework/CProgress.h"
#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_fallingBooks, kit::FrameObject)

kit::State CFS_fallingBooks::always() {
    return kit::State().link("bookcaseZoom_link", kit::goTo(house::scene::Bookcase));
}

void CFS_fallingBooks::init() {
    kit::FrameObject::init();
    // This runs after the base init, so the frame read from the close-up's key is the one that
    // stays.
    setFrame(CProgress::GETFRAME(house::key::bookcaseJournal), true);
}
