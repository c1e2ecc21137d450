#pragma once
#include "locations/house/common/CombinationDial.h"

#include <string>
#include <string_view>

// One letter strip of the puzzle box under the hallway floor (the logic of CPuzzleDial): nine
// letters, the shown one by its index. Its convention is the opposite of the safe's: a drag
// downwards or a click steps the index back (the roll "up"), a drag upwards steps it on (the
// roll "down"); both wrap within 0..8. A step back refreshes the labels before the index moves,
// so they show the new letter only from the roll's next refresh point; a step on refreshes after.
class PuzzleStripDial : public CombinationDial {
public:
    static constexpr int kLetterCount = 9;

    // The frames the three label clips show, lower case: the shown letter and its two neighbours.
    struct Labels {
        std::string old;
        std::string text;
        std::string top;
    };

    // letters: the strip, nine letters; index: the shown one, 0..8 (wrapped into it otherwise).
    PuzzleStripDial(std::string_view letters, int index);

    Roll changeUp();
    Roll changeDown();
    // At rest on index 0, the letter of the solution word.
    bool check() const;
    // From the current index.
    Labels labels() const;

    int value() const { return m_nVal; }
    char letter() const { return m_aLetters[static_cast<size_t>(m_nVal)]; }

protected:
    Roll onDragDown() override { return changeUp(); }
    Roll onDragUp() override { return changeDown(); }

private:
    std::string m_aLetters;
    int m_nVal;
};
