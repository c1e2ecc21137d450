/*
 * Drives the clock's panel. In frame 1 its hotspot shows a caption, and a clock puzzle is built on
 * the child clip "clockPuzzle". In frame 2 taking the key only retires a hint.
 */
#include "locations/house/landing/CFS_clock.h"

#include "engine/CFunctionsb.h"
#include "locations/Items.h"
#include "locations/house/landing/CClockPuzzle.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_clock, kit::FrameObject, {"onClickKey", corecode::method(&CFS_clock::onClickKey)},
                 {"onClockClick", corecode::method(&CFS_clock::onClockClick)})

kit::States CFS_clock::states() {
    return {
        kit::state(1).link("clock_link", [this] { onClockClick(); }),
        kit::state(2).item("key", item::padlockKey, [this] { onClickKey(); }),
    };
}

// Runs on every state change, so any earlier puzzle is released before anything else.
void CFS_clock::onState(int n) {
    // The puzzle belongs to the closed panel: opening it disposes the buttons.
    m_pPuzzle = nullptr;
    if (n != 1) return;
    // If the child clip is missing, frame 1 runs without a puzzle.
    if (const auto clip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "clockPuzzle")) {
        m_pPuzzle = corecode::create<CClockPuzzle>(clip);
        // Ties the puzzle's life to the current state.
        keepForState(m_pPuzzle);
    }
}

void CFS_clock::onClockClick() { kit::showCaption("landing2_2"); }

void CFS_clock::onClickKey() { kit::retireHint(54); }
