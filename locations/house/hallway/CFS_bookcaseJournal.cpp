/*
 * Makes the books in the bookcase close-up a single link. The first click, on frame 1, knocks the
 * books down and also stores frame 2 under the hallway's fallingBooks key. Every later click opens
 * journal page 1.
 */
#include "locations/house/hallway/CFS_bookcaseJournal.h"

#include "framework/CProgress.h"
#include "framework/kit/Journal.h"
#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_bookcaseJournal, kit::FrameObject,
                 {"onBooksClick", corecode::method(&CFS_bookcaseJournal::onBooksClick)})

kit::State CFS_bookcaseJournal::always() {
    return kit::State().link("journal_link", [this] { onBooksClick(); });
}

void CFS_bookcaseJournal::onBooksClick() {
    if (frame() == 1) {
        setFrame(2, true);
        CProgress::SETFRAME(house::key::fallingBooks, 2, true);
    } else {
        kit::showJournalPage(1);
    }
}
