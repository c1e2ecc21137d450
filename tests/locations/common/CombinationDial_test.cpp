#include "locations/house/common/CombinationDial.h"
#include "locations/house/hallway/PuzzleStripDial.h"
#include "locations/house/lobby/SafeSymbolDial.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Roll = CombinationDial::Roll;

enum class Gesture { None, DragDown, DragUp };

// A press at pressY, the pointer at each of moves (one frame each), then the release.
struct GestureCase {
    const char* name;
    double pressY;
    std::vector<double> moves;
    // What the drag did before the release; the release turns the dial only when it is None.
    Gesture byDrag;
};

const std::vector<GestureCase> kGestures = {
    {"still press is a click", 100, {}, Gesture::None},
    {"19 px down turns nothing", 100, {119}, Gesture::None},
    {"exactly 20 px down turns nothing", 100, {120}, Gesture::None},
    {"21 px down turns", 100, {121}, Gesture::DragDown},
    {"20.5 px down is more than 20", 100, {120.5}, Gesture::DragDown},
    {"19 px up turns nothing", 100, {81}, Gesture::None},
    {"exactly 20 px up turns nothing", 100, {80}, Gesture::None},
    {"21 px up turns", 100, {79}, Gesture::DragUp},
    {"the press point drops its fraction", 100.9, {120.5}, Gesture::DragDown},
    {"a slow drag turns in the frame it crosses", 100, {105, 112, 119, 120, 126}, Gesture::DragDown},
    {"down and back up past the other side", 100, {115, 100, 85, 78}, Gesture::DragUp},
    {"only the first crossing turns", 100, {130, 60, 140}, Gesture::DragDown},
};

// Runs a gesture on a dial; gives the one roll it played, after checking that the drag turned the
// dial exactly when the case says so and the release only otherwise.
std::optional<Roll> play(CombinationDial& dial, const GestureCase& g) {
    std::optional<Roll> roll;
    int turns = 0;
    dial.onMDown(g.pressY);
    for (const double y : g.moves) {
        if (const auto r = dial.drag(y)) {
            roll = r;
            ++turns;
        }
    }
    EXPECT_EQ(turns, g.byDrag == Gesture::None ? 0 : 1) << "turns during the drag";
    if (const auto r = dial.onMUp()) {
        EXPECT_EQ(g.byDrag, Gesture::None) << "the release turned a dial the drag had turned";
        roll = r;
        ++turns;
    }
    EXPECT_EQ(turns, 1) << "one press turns exactly one step";
    return roll;
}

Gesture effective(const GestureCase& g) { return g.byDrag == Gesture::None ? Gesture::DragDown : g.byDrag; }

// The safe: a drag downwards or a click steps to the next symbol with the roll "down".
TEST(CombinationDial, SafeDialStepsForwardOnDragDownOrClickAndBackOnDragUp) {
    for (const auto& g : kGestures) {
        SCOPED_TRACE(g.name);
        SafeSymbolDial dial("C", "B");
        const std::optional<Roll> roll = play(dial, g);
        if (effective(g) == Gesture::DragDown) {
            EXPECT_EQ(roll, Roll::Down);
            EXPECT_EQ(dial.value(), "D");
        } else {
            EXPECT_EQ(roll, Roll::Up);
            EXPECT_EQ(dial.value(), "B");
        }
        EXPECT_FALSE(dial.isPressed());
    }
}

// The puzzle box keeps the opposite convention: a drag downwards or a click steps the index back
// with the roll "up".
TEST(CombinationDial, PuzzleStripStepsBackOnDragDownOrClickAndForwardOnDragUp) {
    for (const auto& g : kGestures) {
        SCOPED_TRACE(g.name);
        PuzzleStripDial dial("RMOTUNKAI", 6);
        const std::optional<Roll> roll = play(dial, g);
        if (effective(g) == Gesture::DragDown) {
            EXPECT_EQ(roll, Roll::Up);
            EXPECT_EQ(dial.value(), 5);
            EXPECT_EQ(dial.letter(), 'N');
        } else {
            EXPECT_EQ(roll, Roll::Down);
            EXPECT_EQ(dial.value(), 7);
            EXPECT_EQ(dial.letter(), 'A');
        }
    }
}

TEST(CombinationDial, PointerWithoutAPressTurnsNothing) {
    SafeSymbolDial dial("C", "B");
    EXPECT_EQ(dial.drag(500), std::nullopt);
    EXPECT_EQ(dial.onMUp(), std::nullopt);
    EXPECT_EQ(dial.value(), "C");
    EXPECT_TRUE(dial.isAtRest());
}

TEST(CombinationDial, ATurnIsReportedOnceWhenTheDialComesToRest) {
    PuzzleStripDial dial("RMOTUNKAI", 6);
    EXPECT_FALSE(dial.comeToRest()) << "resting without a turn reports nothing";

    dial.onMDown(0);
    dial.onMUp();
    EXPECT_FALSE(dial.isAtRest()) << "rolling after the turn";
    dial.onMDown(0);
    dial.drag(-30);
    EXPECT_FALSE(dial.isAtRest());

    EXPECT_TRUE(dial.comeToRest()) << "two turns during one roll are one report";
    EXPECT_TRUE(dial.isAtRest());
    EXPECT_FALSE(dial.comeToRest());
    EXPECT_EQ(dial.value(), 6);
}

} // namespace
