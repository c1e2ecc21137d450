/*
 * Ties one CDialAnim to entry index of the shared combination. dial() hands the base class the
 * strip logic, updateText draws the strip's three neighbouring letters, and turned traces the
 * direction and plays a click for each step.
 */
#include "locations/house/hallway/CPuzzleDial.h"

#include "framework/kit/Actions.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CPuzzleDial, CDialAnim)

CPuzzleDial::CPuzzleDial(std::shared_ptr<flash::display::MovieClip> clip, std::shared_ptr<PuzzleBoxCombination> box,
                         int index)
    : CDialAnim(std::move(clip), "label", "labelb", "labelt"), m_pBox(std::move(box)), m_nIndex(index) {}

// Solved only when the clip is on frame 2 and the strip is at rest on index 0.
bool CPuzzleDial::check() const { return m_pClip && m_pClip->currentFrame() == 2 && m_pBox->dial(m_nIndex).check(); }

int CPuzzleDial::value() const { return m_pBox->dial(m_nIndex).value(); }

void CPuzzleDial::updateText() {
    // old, text and top feed the letter before, the shown letter and the letter after; for
    // example, strip 0 at index 0 shows "l", "f" and "r".
    const PuzzleStripDial::Labels labels = m_pBox->dial(m_nIndex).labels();
    showLabel(m_pTextOld, labels.old);
    showLabel(m_pText, labels.text);
    showLabel(m_pTextTop, labels.top);
}

void CPuzzleDial::turned(CombinationDial::Roll roll) {
    flash::utils::trace(roll == CombinationDial::Roll::Up ? "up" : "down");
    kit::play({"safe_combination", "SFX/hallway_scene/safe_combination.ogg"});
}
