#include "locations/house/lobby/SafeCombination.h"

#include "tests/locations/common/TraceLines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A press and release with no drag between them counts as a click, which steps the dial one symbol
// forward; for example, 3 becomes 4.
void click(CombinationDial& dial) {
    dial.onMDown(50);
    dial.onMUp();
}

// Pressing at 50 and dragging to 29 moves the pointer 21 upward, which the dial takes as exactly
// one step back; the nine-step round trip below depends on it being a single step.
void dragUp(CombinationDial& dial) {
    dial.onMDown(50);
    dial.drag(29);
    dial.onMUp();
}

// Collects each dial's current symbol in dial order, so whole combinations compare in one
// assertion.
std::vector<std::string> shown(const SafeCombination& combo) {
    std::vector<std::string> v;
    for (int i = 0; i < SafeCombination::kDialCount; ++i) v.push_back(combo.dial(i).value());
    return v;
}

// What the puzzle does when a dial comes to rest: true when the lock opens then.
bool restAndCheck(SafeCombination& combo, int dial) { return combo.dial(dial).comeToRest() && combo.checkAll(); }

TEST(SafeCombination, SymbolsStepWithinTheirRingAndWrap) {
    struct Case {
        const char* symbol;
        const char* next;
        const char* previous;
    };
    const Case cases[] = {
        {"A", "B", "I"},
        {"E", "F", "D"},
        {"I", "A", "H"},
        {"1", "2", "9"},
        {"5", "6", "4"},
        {"9", "1", "8"},
        // Nothing outside the two rings steps anywhere.
        {"", "", ""},
        {"J", "", ""},
        {"0", "", ""},
        {"a", "", ""},
        {"AB", "", ""},
        {"10", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(SafeSymbolDial::incVal(c.symbol), c.next);
        EXPECT_EQ(SafeSymbolDial::decVal(c.symbol), c.previous);
    }
}

TEST(SafeCombination, EveryDialGoesRoundItsNineSymbolsEitherWay) {
    // With no saved text the dials take the new-game symbols G,3,C,8,A,4.
    SafeCombination combo(std::nullopt);
    for (int i = 0; i < SafeCombination::kDialCount; ++i) {
        SCOPED_TRACE(i);
        SafeSymbolDial& dial = combo.dial(i);
        const std::string start = dial.value();
        std::set<std::string> forwards, backwards;
        // Nine is the ring size, so nine forward steps must land on the start again, and a set of
        // nine shows that no symbol repeated on the way.
        for (int step = 0; step < 9; ++step) {
            click(dial);
            forwards.insert(dial.value());
            EXPECT_TRUE(SafeSymbolDial::sameRing(dial.value(), start)) << dial.value();
        }
        EXPECT_EQ(dial.value(), start);
        for (int step = 0; step < 9; ++step) {
            dragUp(dial);
            backwards.insert(dial.value());
        }
        EXPECT_EQ(dial.value(), start);
        EXPECT_EQ(forwards.size(), 9u);
        EXPECT_EQ(backwards, forwards);
    }
}

TEST(SafeCombination, LabelsShowTheSymbolAndItsNeighboursInLowerCase) {
    // old is the symbol before the shown one and top the one after, all lowercased: A gives i and
    // b, and 9 gives 8 and 1 after wrapping.
    SafeSymbolDial letter("A", "D");
    EXPECT_EQ(letter.labels().text, "a");
    EXPECT_EQ(letter.labels().old, "i");
    EXPECT_EQ(letter.labels().top, "b");
    SafeSymbolDial digit("9", "7");
    EXPECT_EQ(digit.labels().text, "9");
    EXPECT_EQ(digit.labels().old, "8");
    EXPECT_EQ(digit.labels().top, "1");
}

TEST(SafeCombination, TheSavedTextRestoresTheDials) {
    SafeCombination combo(std::nullopt);
    EXPECT_EQ(combo.saveCombo(), "G,3,C,8,A,4");
    dragUp(combo.dial(0));
    click(combo.dial(1));
    click(combo.dial(5));
    click(combo.dial(5));
    // Traced from G,3,C,8,A,4: one step back takes G to F, one click takes 3 to 4, and two clicks
    // take 4 to 6.
    EXPECT_EQ(combo.saveCombo(), "F,4,C,8,A,6");

    // After a restart the dials show what was saved.
    SafeCombination restored(combo.saveCombo());
    EXPECT_EQ(shown(restored), shown(combo));
    EXPECT_EQ(restored.saveCombo(), "F,4,C,8,A,6");
}

// Fault guarded: saved entries were used unchecked, so a bad one left a dead dial ("") or a
// symbol of the wrong ring that could never reach the solution.
TEST(SafeCombination, MalformedSavedTextsFallBackDialByDial) {
    struct Case {
        const char* text;
        std::vector<std::string> dials;
    };
    // An entry is kept only when it is a single symbol from that dial's own ring; otherwise the
    // dial gets its new-game symbol. Lowercase, spaces around a symbol, two-character entries and
    // the wrong ring are all rejected. Missing trailing entries default, extra entries are
    // dropped, and text split by semicolons is one bad entry.
    const std::vector<Case> cases = {
        {"", {"G", "3", "C", "8", "A", "4"}},
        {"A,7,B", {"A", "7", "B", "8", "A", "4"}},
        {"7,A,B,2,D,9", {"G", "3", "B", "2", "D", "9"}},
        {"a,7,b,2,D,9", {"G", "7", "C", "2", "D", "9"}},
        {"J,0,B,2,D,9", {"G", "3", "B", "2", "D", "9"}},
        {" A,7 ,B,2,D,9", {"G", "3", "B", "2", "D", "9"}},
        {",,,,,", {"G", "3", "C", "8", "A", "4"}},
        {"A;7;B;2;D;9", {"G", "3", "C", "8", "A", "4"}},
        {"AA,77,B,2,D,9", {"G", "3", "B", "2", "D", "9"}},
        {"A,7,B,2,D,9,X", {"A", "7", "B", "2", "D", "9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The capture is made per case, and every case, even the one whose only flaw is an extra
        // seventh entry, must trace a line naming safecombo.
        locationtest::TraceLines traces;
        SafeCombination combo(std::string(c.text));
        EXPECT_EQ(shown(combo), c.dials);
        EXPECT_TRUE(traces.contains("safecombo")) << "a damaged save says so";
        // Every dial still turns within its ring.
        for (int i = 0; i < SafeCombination::kDialCount; ++i)
            EXPECT_TRUE(SafeSymbolDial::sameRing(combo.dial(i).value(), SafeCombination::kCorrectSymbols[i]));
    }
}

TEST(SafeCombination, AWellFormedSavedTextIsTakenSilently) {
    locationtest::TraceLines traces;
    // Each of these symbols sits at a ring's edge, so edge symbols pass the check without a trace.
    SafeCombination combo(std::string("I,9,A,1,E,5"));
    EXPECT_EQ(shown(combo), (std::vector<std::string>{"I", "9", "A", "1", "E", "5"}));
    EXPECT_TRUE(traces.lines().empty());
}

TEST(SafeCombination, TheLockOpensWhenTheLastDialComesToRestOnTheSolution) {
    SafeCombination combo(std::nullopt);
    // G->A is three steps on (past I), 3->7 four on, C->B one back, 8->2 three on (past 9), A->D
    // three on, 4->9 five on.
    const int steps[SafeCombination::kDialCount] = {3, 4, -1, 3, 3, 5};
    int opened = 0;
    for (int i = 0; i < SafeCombination::kDialCount; ++i) {
        for (int s = 0; s < std::abs(steps[i]); ++s) {
            steps[i] < 0 ? dragUp(combo.dial(i)) : click(combo.dial(i));
            // The check runs after every one of the 19 single steps (3+4+1+3+3+5), and only the
            // final click on the sixth dial may report the lock open.
            if (restAndCheck(combo, i)) ++opened;
        }
    }
    EXPECT_EQ(combo.saveCombo(), "A,7,B,2,D,9");
    EXPECT_EQ(opened, 1) << "only the last turn opens it";
}

TEST(SafeCombination, AStoredSolutionOpensOnlyAfterOneMoreTurnAwayAndBack) {
    SafeCombination combo(std::string("A,7,B,2,D,9"));
    // No dial reports coming to rest straight after construction, so restoring a save that already
    // holds the solution does not open the lock by itself.
    for (int i = 0; i < SafeCombination::kDialCount; ++i) EXPECT_FALSE(combo.dial(i).comeToRest());

    click(combo.dial(3));
    EXPECT_FALSE(restAndCheck(combo, 3)) << "turned away";
    dragUp(combo.dial(3));
    EXPECT_TRUE(restAndCheck(combo, 3)) << "and back";
}

TEST(SafeCombination, ARollingDialFailsTheCheckUntilItComesToRest) {
    SafeCombination combo(std::string("A,7,B,2,D,8"));
    click(combo.dial(5)); // 8 -> 9, rolling
    dragUp(combo.dial(0));
    click(combo.dial(0)); // away and back, rolling
    // Every symbol now matches, yet checkAll fails because the last dial has not come to rest;
    // resting that dial runs the check again and opens.
    EXPECT_FALSE(restAndCheck(combo, 0)) << "dial 6 is still rolling";
    EXPECT_TRUE(restAndCheck(combo, 5)) << "the check runs again when it rests";
}

} // namespace
