/*
 * Takes the close-up under the hallway rug through five states, one step per click or item: the
 * rug moves, the crowbar lifts the board, the box comes out, the strips are solved, and the key is
 * taken. Each of the first three steps sets its own frame, copies it to the hallway's floor key so
 * the hallway picture matches, and plays its sound. onState creates the letter-strip puzzle only
 * in state 4 and ties it to that state.
 */
#include "locations/house/hallway/CFS_puzzleBox.h"

#include "engine/CFunctionsb.h"
#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/hallway/CPuzzleBox.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_puzzleBox, kit::FrameObject, {"onClickKey", corecode::method(&CFS_puzzleBox::onClickKey)},
                 {"onBoxClicked", corecode::method(&CFS_puzzleBox::onBoxClicked)},
                 {"onFloorBoardClicked", corecode::method(&CFS_puzzleBox::onFloorBoardClicked)},
                 {"onFloorOpened", corecode::method(&CFS_puzzleBox::onFloorOpened)},
                 {"onRugClicked", corecode::method(&CFS_puzzleBox::onRugClicked)})

namespace {
const kit::Sound kRugDrag{"rug_drag", "SFX/hallway_scene/rug_drag.ogg"};
const kit::Sound kPryBoard{"pry_floor_board", "SFX/hallway_scene/pry_floor_board.ogg"};
const kit::Sound kPickUpBox{"pickup_puzzle_box", "SFX/hallway_scene/pickup_puzzle_box.ogg"};
} // namespace

kit::States CFS_puzzleBox::states() {
    return {
        kit::state(1).link("floor_link", [this] { onRugClicked(); }),
        kit::state(2)
            .link("floorBoard_link", [this] { onFloorBoardClicked(); })
            .drop(item::crowbar, [this] { onFloorOpened(); }),
        kit::state(3).link("box_link", [this] { onBoxClicked(); }),
        kit::state(4),
        kit::state(5).item("key", item::shackKey, [this] { onClickKey(); }),
    };
}

// Runs on every state change, and the reset comes first so no old puzzle outlives state 4. If
// there is no "puzzlebox" child clip, m_pPuzzle stays null.
void CFS_puzzleBox::onState(int n) {
    // The strips belong to state 4: leaving it (the box opening) disposes them.
    m_pPuzzle = nullptr;
    if (n != 4) return;
    if (const auto clip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "puzzlebox")) {
        m_pPuzzle = corecode::create<CPuzzleBox>(clip);
        keepForState(m_pPuzzle);
    }
}

void CFS_puzzleBox::onRugClicked() {
    setFrame(2);
    // Copies the step to the hallway's floor key; here it is 2, so the hallway shows the rug
    // moved.
    CProgress::SETFRAME(house::key::hallwayFloor, 2);
    kit::play(kRugDrag);
}

void CFS_puzzleBox::onFloorBoardClicked() { kit::showCaption("hallway1"); }

void CFS_puzzleBox::onFloorOpened() {
    kit::retireHint(79);
    // The crowbar also pries the tool shed's lock cover; it leaves only after both uses.
    kit::usePart(item::crowbar, false, kit::SharedItemRule::frameAtLeast(house::key::shedLock, 2));
    setFrame(3);
    // Frame 3 on both keys: the close-up shows the board up, and so does the hallway picture.
    CProgress::SETFRAME(house::key::hallwayFloor, 3);
    kit::play(kPryBoard);
}

void CFS_puzzleBox::onBoxClicked() {
    setFrame(4);
    CProgress::SETFRAME(house::key::hallwayFloor, 4);
    kit::play(kPickUpBox);
}

void CFS_puzzleBox::onClickKey() { kit::retireHint(80); }
