/*
 * One click plays the book sound and pulls the bureau's book out to state 2, which has no link.
 */
#include "locations/house/study/CFS_bureauPullBook.h"

CORECODE_METHODS(CFS_bureauPullBook, kit::FrameObject)

namespace {
const kit::Sound kBookOut{"book_out_study", "SFX/hallway_scene/book_out.ogg"};
}

kit::States CFS_bureauPullBook::states() {
    return {kit::state(1).link("book_link", kit::both(kit::sound(kBookOut), to(2))), kit::state(2)};
}
