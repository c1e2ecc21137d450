/*
 * A click opens the desk book with a sound. In state 2 its journal link shows journal page 13.
 */
#include "locations/house/study/CFS_bureauTableBook.h"

#include "framework/kit/Journal.h"

CORECODE_METHODS(CFS_bureauTableBook, kit::FrameObject)

namespace {
const kit::Sound kOpenBook{"open_book", "SFX/study_scene/open_book.ogg"};
}

kit::States CFS_bureauTableBook::states() {
    return {
        kit::state(1).link("book_link", kit::both(kit::sound(kOpenBook), to(2))),
        kit::state(2).link("journal_link", [] { kit::showJournalPage(13); }),
    };
}
