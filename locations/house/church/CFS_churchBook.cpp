/*
 * Wires the lectern book's two frames. Clicking the closed book shows frame 2 and plays the
 * opening sound. On frame 2, clicking the key item retires hint 93, and the journal link opens
 * journal page 14.
 */
#include "locations/house/church/CFS_churchBook.h"

#include "framework/kit/Journal.h"
#include "locations/Items.h"

CORECODE_METHODS(CFS_churchBook, kit::FrameObject, {"onClickKey", corecode::method(&CFS_churchBook::onClickKey)},
                 {"onJournalClicked", corecode::method(&CFS_churchBook::onJournalClicked)},
                 {"onBookClick", corecode::method(&CFS_churchBook::onBookClick)})

namespace {
const kit::Sound kOpenBook{"open_book", "SFX/church_scene/open_book.ogg"};
}

kit::States CFS_churchBook::states() {
    return {
        kit::state(1).link("book_link", [this] { onBookClick(); }),
        kit::state(2)
            .item("key", item::churchKey, [this] { onClickKey(); })
            .link("journal_link", [this] { onJournalClicked(); }),
    };
}

void CFS_churchBook::onBookClick() {
    // show(2) returns a callback, which is called at once.
    show(2)();
    kit::play(kOpenBook);
}

void CFS_churchBook::onClickKey() { kit::retireHint(93); }

void CFS_churchBook::onJournalClicked() { kit::showJournalPage(14); }
