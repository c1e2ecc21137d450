/*
 * Drives the chest lid's three frames. Frame 1 registers a console skip and creates a ring drag
 * over the "rings" child. A solving release stores the lid as open and plays the open sound after
 * a pause. Frame 2 offers the gate key, and taking it moves to frame 3, whose link opens a journal
 * page.
 */
#include "locations/house/attic/CFS_atticChest.h"

#include "engine/CFunctionsb.h"
#include "framework/CProgress.h"
#include "framework/kit/Journal.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/attic/CChestRingsDrag.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_atticChest, kit::FrameObject, {"onPuzzleDone", corecode::method(&CFS_atticChest::onPuzzleDone)},
                 {"skipPuzzle", corecode::method(&CFS_atticChest::skipPuzzle)},
                 {"onJournalClicked", corecode::method(&CFS_atticChest::onJournalClicked)},
                 {"onClickKey", corecode::method(&CFS_atticChest::onClickKey)})

namespace {
const kit::Sound kDialAlign{"dial_align", "SFX/attic_scene/dial_align.ogg"};
const kit::Sound kOpenChest{"open_chest", "SFX/attic_scene/open_chest.ogg"};
} // namespace

kit::States CFS_atticChest::states() {
    return {
        kit::state(1),
        kit::state(2).item("key", item::gateKey, [this] { onClickKey(); }),
        kit::state(3).link("journal_link", [this] { onJournalClicked(); }),
    };
}

void CFS_atticChest::onState(int n) {
    // Every state change drops the previous drag, so only frame 1 ever holds one.
    m_pRings = nullptr;
    if (n != 1) return;
    // Only a locked chest has something to skip.
    kit::setConsoleSkip(self<CFS_atticChest>(), &CFS_atticChest::skipPuzzle);
    const auto clip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "rings");
    // Without a "rings" child frame 1 stays locked with no drag, though the console skip still
    // works.
    if (!clip) return;
    const std::weak_ptr<CFS_atticChest> weak = self<CFS_atticChest>();
    // A new drag starts the rings at 90, 180 and 270 degrees: they are never saved.
    m_pRings = corecode::create<CChestRingsDrag>(clip, [weak](const ChestRings::Release& release) {
        // Only a weak pointer is captured, so a drag outliving the chest calls nothing; the
        // release is reduced to whether a ring snapped and whether this release solved it.
        if (const auto me = weak.lock()) me->onRingsReleased(release.snapped.has_value(), release.solved);
    });
    keepForState(m_pRings);
}

void CFS_atticChest::onRingsReleased(bool snapped, bool solved) {
    // The align sound plays on every snap, including the one that solves.
    if (snapped) kit::play(kDialAlign);
    if (!solved) return;
    // The rings stop following the pointer; the lid opens a moment later, and is open for good
    // even if the player leaves before that.
    if (m_pRings) m_pRings->destructor();
    setFrame(2, false);
    m_pPause = after(800, [weak = std::weak_ptr<CFS_atticChest>(self<CFS_atticChest>())] {
        if (const auto me = weak.lock()) me->onPuzzleDone();
    });
    // Written before the 800 ms pause runs, so a return visit builds the chest at frame 2 even if
    // onPuzzleDone never ran.
    CProgress::SETFRAME(house::key::chestLid, 2, false);
}

void CFS_atticChest::onPuzzleDone() {
    gotoSaveFrame(2);
    kit::play(kOpenChest);
}

void CFS_atticChest::skipPuzzle() {
    // Unlike a solve, there is no pause and no opening sound.
    setFrame(2);
    CProgress::SETFRAME(house::key::chestLid, 2, false);
}

void CFS_atticChest::onClickKey() {
    kit::retireHint(70);
    // Frame 3 is left with only the journal link.
    setFrame(3);
}

void CFS_atticChest::onJournalClicked() { kit::showJournalPage(11); }
