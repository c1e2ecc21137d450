/*
 * Checks the puzzle box's combination logic directly, with no scene running. Each PuzzleStripDial
 * holds an index from 0 to 8 into a nine-letter strip: a press and release in place steps it back,
 * a press at 50 followed by a drag to 29 steps it on, and both wrap around. PuzzleBoxCombination
 * holds kDialCount dials and builds them either from saved text of comma-separated indices or from
 * the start indices 5,3,6,6,1,7,4. It writes that text back with saveCombo. Index 0 on every strip
 * spells kSolution, and checkAll refuses a strip that is still rolling and a solution that was
 * only loaded.
 */
#include "locations/house/hallway/PuzzleBoxCombination.h"

#include "tests/locations/common/TraceLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Down and up at the same position with no drag in between makes one step back.
void click(CombinationDial& dial) {
    dial.onMDown(50);
    dial.onMUp();
}

// A press at 50 and a drag to 29 before the release make one step on.
void dragUp(CombinationDial& dial) {
    dial.onMDown(50);
    dial.drag(29);
    dial.onMUp();
}

// Collects the current index of each dial in order, so that whole boxes can be compared.
std::vector<int> indices(const PuzzleBoxCombination& box) {
    std::vector<int> v;
    for (int i = 0; i < PuzzleBoxCombination::kDialCount; ++i) v.push_back(box.dial(i).value());
    return v;
}

TEST(PuzzleBoxCombination, ANewGameShowsTheStartLettersAndIndexZeroSpellsFortuna) {
    PuzzleBoxCombination box(std::nullopt);
    EXPECT_EQ(box.word(), "BEKUIKK");
    // The start indices, so a new game is not solved.
    EXPECT_EQ(box.saveCombo(), "5,3,6,6,1,7,4");
    PuzzleBoxCombination solved(std::string("0,0,0,0,0,0,0"));
    EXPECT_EQ(solved.word(), PuzzleBoxCombination::kSolution);
}

TEST(PuzzleBoxCombination, EveryStripWrapsEitherWay) {
    PuzzleBoxCombination box(std::nullopt);
    for (int i = 0; i < PuzzleBoxCombination::kDialCount; ++i) {
        SCOPED_TRACE(i);
        PuzzleStripDial& dial = box.dial(i);
        const int start = dial.value();
        // A click steps back: start, start - 1, .. 0, 8, .., start.
        for (int step = 1; step <= 9; ++step) {
            click(dial);
            // Adding 9 keeps the value non-negative. For example, start 1 and step 2 give (1 - 2 +
            // 9) % 9 = 8. Nine clicks bring the strip back to its start.
            EXPECT_EQ(dial.value(), (start - step + 9) % 9);
        }
        for (int step = 1; step <= 9; ++step) {
            dragUp(dial);
            // Nine drags likewise go round once and end at the start.
            EXPECT_EQ(dial.value(), (start + step) % 9);
        }
    }
}

TEST(PuzzleBoxCombination, FromIndexZeroAPressGoesToEightAndADragUpComesBack) {
    // Strip 0 reads F at index 0 and L at index 8.
    PuzzleStripDial dial(PuzzleBoxCombination::kStrips[0], 0);
    click(dial);
    EXPECT_EQ(dial.value(), 8);
    EXPECT_EQ(dial.letter(), 'L');
    dragUp(dial);
    EXPECT_EQ(dial.value(), 0);
    EXPECT_EQ(dial.letter(), 'F');
}

TEST(PuzzleBoxCombination, LabelsShowTheLetterAndItsNeighboursInLowerCase) {
    // old is the letter one index back and top the letter one index on, both wrapping. Index 0
    // shows l below f with r above, and index 8 shows v below l with f above.
    const struct {
        int index;
        const char* old;
        const char* text;
        const char* top;
    } cases[] = {{0, "l", "f", "r"}, {4, "g", "y", "b"}, {8, "v", "l", "f"}};
    for (const auto& c : cases) {
        PuzzleStripDial dial(PuzzleBoxCombination::kStrips[0], c.index);
        EXPECT_EQ(dial.labels().old, c.old);
        EXPECT_EQ(dial.labels().text, c.text);
        EXPECT_EQ(dial.labels().top, c.top);
    }
}

// A step back refreshes the labels before the index moves (they keep the old letter until the
// roll's next refresh point); a step on refreshes after it. The roll starts first either way.
TEST(PuzzleBoxCombination, AStepBackRefreshesTheLabelsBeforeTheIndexMovesAndAStepOnAfter) {
    PuzzleStripDial dial(PuzzleBoxCombination::kStrips[0], 0);
    std::vector<std::string> seen;
    // The first hook receives the roll direction; the second runs at the refresh point and records
    // the label text it finds there.
    dial.setClipHooks({[&](CombinationDial::Roll r) { seen.push_back(r == CombinationDial::Roll::Up ? "up" : "down"); },
                       [&] { seen.push_back(dial.labels().text); }});
    click(dial); // back: 0 -> 8
    // A click rolls Up, and its refresh still sees the old "f".
    EXPECT_EQ(seen, (std::vector<std::string>{"up", "f"}));
    // Once the click returns, the label reads the new letter "l".
    EXPECT_EQ(dial.labels().text, "l");
    seen.clear();
    dragUp(dial); // on: 8 -> 0
    // A drag rolls Down, and its refresh comes after the index moved from 8 to 0, so it sees "f".
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "f"}));
}

TEST(PuzzleBoxCombination, TheSavedTextRestoresTheStrips) {
    PuzzleBoxCombination box(std::nullopt);
    click(box.dial(0));
    dragUp(box.dial(4));
    dragUp(box.dial(5));
    dragUp(box.dial(5));
    // From the start 5,3,6,6,1,7,4: strip 0 is clicked from 5 to 4, strip 4 is dragged from 1 to
    // 2, and strip 5 is dragged twice, 7 to 8 to 0.
    EXPECT_EQ(box.saveCombo(), "4,3,6,6,2,0,4");
    PuzzleBoxCombination restored(box.saveCombo());
    EXPECT_EQ(indices(restored), indices(box));
    EXPECT_EQ(restored.word(), box.word());
}

// Fault guarded: a non-number read as 0 (the solved index) and an out-of-range index showed empty
// labels.
TEST(PuzzleBoxCombination, MalformedSavedTextsFallBackStripByStrip) {
    struct Case {
        const char* text;
        std::vector<int> strips;
    };
    // Each field that is not a plain decimal from 0 to 8 keeps that strip's start index. This
    // covers "x", 9 and -1, fields with spaces, "0.0", "1e0", "0x1", "+2", a number past int range
    // and fields missing at the end; an eighth field is ignored.
    const std::vector<Case> cases = {
        {"", {5, 3, 6, 6, 1, 7, 4}},
        {"x,0,0,0,0,0,0", {5, 0, 0, 0, 0, 0, 0}},
        {"9,0,-1,0,0,0,0", {5, 0, 6, 0, 0, 0, 0}},
        {"0,0,0", {0, 0, 0, 6, 1, 7, 4}},
        {"0, 1,2 ,3,4,5,6", {0, 3, 6, 3, 4, 5, 6}},
        {"0.0,1e0,0x1,+2,4,5,6", {5, 3, 6, 6, 4, 5, 6}},
        {"12345678901,0,0,0,0,0,0", {5, 0, 0, 0, 0, 0, 0}},
        {"0,0,0,0,0,0,0,0", {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Created before the box, so the trace the box writes while loading falls within it.
        locationtest::TraceLines traces;
        PuzzleBoxCombination box{std::string(c.text)};
        EXPECT_EQ(indices(box), c.strips);
        // Every case writes a puzzlebox trace line, including the empty text and the eight-field
        // text.
        EXPECT_TRUE(traces.contains("puzzlebox"));
    }
}

TEST(PuzzleBoxCombination, AStoredSolutionOpensOnlyAfterOneMoreTurnAwayAndBack) {
    PuzzleBoxCombination box(std::string("0,0,0,0,0,0,0"));
    // A freshly loaded strip has no roll to finish.
    for (int i = 0; i < PuzzleBoxCombination::kDialCount; ++i) EXPECT_FALSE(box.dial(i).comeToRest());

    // Strip 7 goes from 0 to 8, so the check fails; once it is dragged back to 0 and at rest, the
    // check passes.
    click(box.dial(6));
    ASSERT_TRUE(box.dial(6).comeToRest());
    EXPECT_FALSE(box.checkAll());
    dragUp(box.dial(6));
    ASSERT_TRUE(box.dial(6).comeToRest());
    EXPECT_TRUE(box.checkAll());
}

TEST(PuzzleBoxCombination, ARollingStripFailsTheCheck) {
    PuzzleBoxCombination box(std::string("0,0,0,0,0,0,1"));
    click(box.dial(6)); // 1 -> 0, still rolling
    // The check fails before comeToRest even though every index is 0. This box was not loaded
    // solved, so no turn away is needed afterwards.
    EXPECT_FALSE(box.checkAll());
    ASSERT_TRUE(box.dial(6).comeToRest());
    EXPECT_TRUE(box.checkAll());
}

} // namespace
