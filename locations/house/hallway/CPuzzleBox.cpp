/*
 * Runs the puzzle box's seven letter strips. init builds the shared combination from the stored
 * indices and creates one CPuzzleDial per "dialN" clip, and each dial's end callback leads to
 * onDialStop. That method saves the indices, and once every dial checks it sets the box key to 5,
 * plays the opening sound and tears the dials down. skipPuzzle reaches the same end from the
 * console, showing the solution letters without saving indices.
 */
#include "locations/house/hallway/CPuzzleBox.h"

#include "engine/CFunctionsb.h"
#include "framework/CProgress.h"
#include "framework/kit/Actions.h"
#include "locations/house/HouseNames.h"
#include "locations/house/hallway/CPuzzleDial.h"
#include "locations/house/hallway/PuzzleBoxCombination.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

#include <cctype>

CORECODE_METHODS(CPuzzleBox, corecode::CObject, {"skipPuzzle", corecode::method(&CPuzzleBox::skipPuzzle)})

namespace {
const kit::Sound kOpenBox{"open_puzzle_box", "SFX/hallway_scene/open_puzzle_box.ogg"};
} // namespace

CPuzzleBox::CPuzzleBox(std::shared_ptr<flash::display::MovieClip> clip) : m_pClip(std::move(clip)) {}

void CPuzzleBox::init() {
    m_pBox =
        std::make_shared<PuzzleBoxCombination>(CProgress::GETSTRING(std::string(PuzzleBoxCombination::kProgressKey)));
    // The callbacks hold a weak pointer because the box owns the dials, and a strong pointer would
    // keep both alive; if the box is already gone, the callback is skipped.
    const std::weak_ptr<CPuzzleBox> weak = self<CPuzzleBox>();
    for (int i = 0; i < PuzzleBoxCombination::kDialCount; ++i) {
        auto clip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "dial" + std::to_string(i + 1));
        // A missing clip leaves a null slot, which onDialStop counts as unsolved.
        if (!clip) continue;
        auto dial = corecode::create<CPuzzleDial>(clip, m_pBox, i);
        dial->setEndCB([weak] {
            if (const auto me = weak.lock()) me->onDialStop();
        });
        m_aDials[static_cast<size_t>(i)] = dial;
    }
    flash::utils::trace("solution: FORTUNA");
    kit::setConsoleSkip(self<CPuzzleBox>(), &CPuzzleBox::skipPuzzle);
}

void CPuzzleBox::destructor() {
    // Dials are torn down last to first, each destroyed and then cleared.
    for (auto it = m_aDials.rbegin(); it != m_aDials.rend(); ++it) {
        if (*it) (*it)->destructor();
        *it = nullptr;
    }
}

void CPuzzleBox::saveCombo() {
    if (m_pBox) CProgress::SETSTRING(std::string(PuzzleBoxCombination::kProgressKey), m_pBox->saveCombo());
}

void CPuzzleBox::onDialStop() {
    // Saved on every stop, solved or not, so the next visit's constructor restores the strips
    // where they were left.
    saveCombo();
    for (const auto& dial : m_aDials)
        if (!dial || !dial->check()) return;
    // Kept alive through the box's state change, which disposes the strips.
    const auto keep = self<CPuzzleBox>();
    // Frame 5 of the box key changes CFS_puzzleBox's state, and its onState drops its pointer to
    // this box; keep holds the box alive until this method ends.
    CProgress::SETFRAME(house::key::puzzleBox, 5);
    kit::play(kOpenBox);
    destructor();
}

void CPuzzleBox::skipPuzzle() {
    const auto keep = self<CPuzzleBox>();
    // Each dial's text clip goes to its lower-case solution letter, so dial 1 shows "f". No
    // indices are saved and no sound plays.
    const std::string_view word = PuzzleBoxCombination::kSolution;
    for (size_t i = 0; i < m_aDials.size(); ++i)
        if (m_aDials[i] && m_aDials[i]->m_pText)
            m_aDials[i]->m_pText->gotoAndStop(
                std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])))));
    CProgress::SETFRAME(house::key::puzzleBox, 5);
    destructor();
}
