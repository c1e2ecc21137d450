// The game played as a player plays it, on the demo data: a new game from the title, then the
// walk's table of steps (WalkSteps.cpp) by clicks, drags and items chosen in the bar, with the
// game closed and started again from its saves at several points on the way, to the church door,
// the ending video, the credits and the title with the game cleared.
#include "WalkSteps.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using walkthrough::Walker;
using walkthrough::walkSteps;

TEST(Walkthrough, ANewGamePlayedByClicksWithRestartsRetiresTheHintsInOrderAndFindsEveryPage) {
    Walker walker("walkthrough");
    walker.bootToTitle();
    walker.playNewGame();
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(walker.game().nextHint(), 1);

    int restarts = 0;
    for (const auto& step : walkSteps()) {
        SCOPED_TRACE(step.name);
        walkthrough::playStep(walker, step);
        if (::testing::Test::HasFatalFailure()) return;
        if (step.restartAfter) {
            EXPECT_EQ(walkthrough::unexpectedWarnings(walker.game()), std::vector<std::string>{});
            walker.restart();
            ++restarts;
            if (::testing::Test::HasFatalFailure()) return;
            EXPECT_EQ(walker.game().nextHint(), step.nextHint) << "the hints carry over a restart";
        }
    }
    EXPECT_GE(restarts, 3);
    // Every journal page the rooms played so far hold.
    EXPECT_EQ(walker.pagesRead, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(walkthrough::unexpectedWarnings(walker.game()), std::vector<std::string>{});
}

} // namespace
