#include "locations/house/hallway/PuzzleStripDial.h"

#include "engine/CFunctions.h"

#include <cctype>

namespace {

std::string lowerLetter(char c) {
    return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
}

} // namespace

PuzzleStripDial::PuzzleStripDial(std::string_view letters, int index) : m_aLetters(letters), m_nVal(index) {
    // The box passes checked strips and indices; this only keeps every read inside the strip.
    m_aLetters.resize(kLetterCount, ' ');
    m_nVal = ((m_nVal % kLetterCount) + kLetterCount) % kLetterCount;
}

CombinationDial::Roll PuzzleStripDial::changeUp() {
    startRoll(Roll::Up);
    // The labels refresh before the index steps: the new letter shows from the roll's next
    // refresh point on.
    refreshLabels();
    m_nVal = CFunctions::loopVal(m_nVal, -1, kLetterCount);
    return Roll::Up;
}

CombinationDial::Roll PuzzleStripDial::changeDown() {
    startRoll(Roll::Down);
    m_nVal = CFunctions::loopVal(m_nVal, 1, kLetterCount);
    refreshLabels();
    return Roll::Down;
}

bool PuzzleStripDial::check() const { return isAtRest() && m_nVal == 0; }

PuzzleStripDial::Labels PuzzleStripDial::labels() const {
    const auto at = [this](int i) { return lowerLetter(m_aLetters[static_cast<size_t>(i)]); };
    return {at(CFunctions::loopVal(m_nVal, -1, kLetterCount)), at(m_nVal),
            at(CFunctions::loopVal(m_nVal, 1, kLetterCount))};
}
