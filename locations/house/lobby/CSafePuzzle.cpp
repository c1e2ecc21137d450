/*
 * Builds the safe's lock from the stored combination and wraps each dial clip in a CSafeDial; all
 * of them share one SafeCombination. Each time a dial comes to rest, the combination is saved and
 * all six dials are checked. When all six pass, or the console skip runs, openSafe plays the
 * sound, moves the safe link and the painting to their open frames, and disposes the dials.
 */
#include "locations/house/lobby/CSafePuzzle.h"

#include "engine/CFunctionsb.h"
#include "framework/CProgress.h"
#include "framework/kit/Actions.h"
#include "locations/house/HouseNames.h"
#include "locations/house/lobby/CSafeDial.h"
#include "locations/house/lobby/SafeCombination.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

#include <cctype>

CORECODE_METHODS(CSafePuzzle, corecode::CObject, {"skipPuzzle", corecode::method(&CSafePuzzle::skipPuzzle)})

namespace {
const kit::Sound kOpenSafe{"open_safe", "SFX/lobby_scene/open_safe.ogg"};
} // namespace

CSafePuzzle::CSafePuzzle(std::shared_ptr<flash::display::MovieClip> clip) : m_pClip(std::move(clip)) {}

void CSafePuzzle::init() {
    const CProgress::Text saved = CProgress::GETSTRING(std::string(SafeCombination::kProgressKey));
    m_pLock = std::make_shared<SafeCombination>(saved);
    // The end callbacks hold only a weak reference. The dials therefore never keep the puzzle
    // alive, and a callback that fires after the puzzle is gone does nothing.
    const std::weak_ptr<CSafePuzzle> weak = self<CSafePuzzle>();
    for (int i = 0; i < SafeCombination::kDialCount; ++i) {
        auto clip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "dial" + std::to_string(i + 1));
        // A missing dial clip leaves its slot empty. onDialStop then never finds every dial
        // correct, so only the skip can open the safe.
        if (!clip) continue;
        auto dial = corecode::create<CSafeDial>(clip, m_pLock, i);
        dial->setEndCB([weak] {
            if (const auto me = weak.lock()) me->onDialStop();
        });
        m_aDials[static_cast<size_t>(i)] = dial;
    }
    flash::utils::trace("solution: A7 B2 D9");
    kit::setConsoleSkip(self<CSafePuzzle>(), &CSafePuzzle::skipPuzzle);
}

void CSafePuzzle::destructor() {
    for (auto it = m_aDials.rbegin(); it != m_aDials.rend(); ++it) {
        if (*it) (*it)->destructor();
        *it = nullptr;
    }
}

void CSafePuzzle::saveCombo() {
    if (m_pLock) CProgress::SETSTRING(std::string(SafeCombination::kProgressKey), m_pLock->saveCombo());
}

void CSafePuzzle::onDialStop() {
    saveCombo();
    for (const auto& dial : m_aDials)
        if (!dial || !dial->check()) return;
    openSafe();
}

void CSafePuzzle::skipPuzzle() {
    for (int i = 0; i < SafeCombination::kDialCount; ++i)
        if (const auto& dial = m_aDials[static_cast<size_t>(i)]; dial && dial->m_pText) {
            std::string label(SafeCombination::kCorrectSymbols[static_cast<size_t>(i)]);
            for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            dial->m_pText->gotoAndStop(label);
        }
    openSafe();
}

void CSafePuzzle::openSafe() {
    // Kept alive through the painting's state change, which disposes the lock.
    const auto keep = self<CSafePuzzle>();
    kit::play(kOpenSafe);
    CProgress::SETFRAME(house::key::safeLink, 3);
    CProgress::SETFRAME(house::key::safePainting, 5);
    destructor();
}
