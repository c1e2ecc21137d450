/*
 * Drives the drawer close-up through three frames. The closed drawer's hotspot plays a sound and
 * opens to frame 2, with the book, or to frame 3, without it. Taking the book moves to frame 3,
 * and frame 3's hotspot shows journal page 2. Which open frame appears depends only on the book's
 * stored "_collected" flag.
 */
#include "locations/house/landing/CFS_bookDrawer.h"

#include "framework/CProgress.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_bookDrawer, kit::FrameObject,
                 {"onDrawerClicked", corecode::method(&CFS_bookDrawer::onDrawerClicked)},
                 {"onCollectBook", corecode::method(&CFS_bookDrawer::onCollectBook)},
                 {"onJournalClicked", corecode::method(&CFS_bookDrawer::onJournalClicked)})

namespace {
const kit::Sound kDrawerOpen{"drawer_open", "SFX/landing_scene/drawer_open.ogg"};
} // namespace

kit::States CFS_bookDrawer::states() {
    return {
        kit::state(1).link("drawer_link", [this] { onDrawerClicked(); }),
        kit::state(2).item("book", item::book, [this] { onCollectBook(); }),
        kit::state(3).link("journal_link", [this] { onJournalClicked(); }),
    };
}

void CFS_bookDrawer::onDrawerClicked() {
    flash::utils::trace("CFS_bookDrawer : onDrawerClicked : the text ");
    kit::play(kDrawerOpen);
    // Example: if the book's "_collected" flag is true, the drawer opens straight to frame 3. If
    // the flag was never set, it defaults to false and the drawer opens to frame 2.
    gotoSaveFrame(CProgress::GETBOOL(std::string(item::book) + "_collected", false) ? 3 : 2);
}

void CFS_bookDrawer::onCollectBook() {
    flash::utils::trace("drawer clicked");
    kit::retireHint(8);
    gotoSaveFrame(3);
}

void CFS_bookDrawer::onJournalClicked() { kit::showJournalPage(2); }
