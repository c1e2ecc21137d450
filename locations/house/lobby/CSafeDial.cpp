/*
 * Binds one lock dial's logic to its movie clip. The dial is entry index of a SafeCombination it
 * shares with the puzzle, so value and check read that entry. updateText copies the entry's three
 * lower-case symbol labels onto the label clips, and turned plays the turn sound for each step.
 */
#include "locations/house/lobby/CSafeDial.h"

#include "framework/kit/Actions.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CSafeDial, CDialAnim)

namespace {
const std::string kTurnPath = "SFX/lobby_scene/safe_combination.ogg";
} // namespace

CSafeDial::CSafeDial(std::shared_ptr<flash::display::MovieClip> clip, std::shared_ptr<SafeCombination> lock, int index)
    : CDialAnim(std::move(clip), "label", "label2", "labelTop"), m_pLock(std::move(lock)), m_nIndex(index) {}

// The dial counts as correct only when its clip stands on frame 2 and the dial is also at rest on
// its correct symbol. With no clip, the result is false.
bool CSafeDial::check() const { return m_pClip && m_pClip->currentFrame() == 2 && m_pLock->dial(m_nIndex).check(); }

const std::string& CSafeDial::value() const { return m_pLock->dial(m_nIndex).value(); }

void CSafeDial::updateText() {
    const SafeSymbolDial::Labels labels = m_pLock->dial(m_nIndex).labels();
    showLabel(m_pText, labels.text);
    showLabel(m_pTextOld, labels.old);
    showLabel(m_pTextTop, labels.top);
}

void CSafeDial::turned(CombinationDial::Roll roll) {
    // The two directions play the same file under different ids, so a turn down never cuts one up short.
    if (roll == CombinationDial::Roll::Up)
        kit::play({"safe_combination", kTurnPath});
    else
        kit::play({"safe_combination" + (m_pClip ? m_pClip->name() : std::string()), kTurnPath});
}
