// The input recorder carries the whole walk up to the church door: recorded once from the title in
// one run of the game, stored, and played back from the stored file by a fresh start on new saves,
// it ends in the same progress, inventory and scene.
#include "WalkSteps.h"

#include "engine/app/CG.h"
#include "engine/devtools/CReplay.h"
#include "framework/CProgress.h"

#include <gtest/gtest.h>

namespace {

using walkthrough::Walker;

struct EndState {
    std::optional<std::string> progress;
    std::string scene;
    std::vector<std::string> inventory;
};

EndState endState(Walker& walker) {
    walker.game().runFrames(3);
    walker.game().settleSceneChange();
    return {CG::progress->getProgressSaveString(), walker.game().currentScene(), walker.game().inventoryItems()};
}

TEST(WalkthroughReplay, TheWalkRecordedOnceAndPlayedBackByAFreshStartEndsInTheSameState) {
    std::string store;
    EndState recorded;
    {
        Walker walker("walk-record");
        walker.bootToTitle();
        if (::testing::Test::HasFatalFailure()) return;
        CG::replay->record();
        walker.playNewGame();
        // One run of the game: the recorder does not outlive a restart, so the walk goes on without.
        // Up to the church door: the ending goes on when the video player says the ending video is
        // over, which is no input the recorder keeps.
        for (const auto& step : walkthrough::walkSteps()) {
            if (step.nextHint == walkthrough::kGameOver) break;
            SCOPED_TRACE(step.name);
            walkthrough::playStep(walker, step);
            if (::testing::Test::HasFatalFailure()) return;
        }
        CG::replay->stop();
        recorded = endState(walker);
        store = walker.game().saveFiles().at(std::string(CReplay::STORE) + ".sol");
        EXPECT_EQ(walkthrough::unexpectedWarnings(walker.game()), std::vector<std::string>{});
    }
    ASSERT_TRUE(recorded.progress.has_value());
    ASSERT_NE(store.find(CReplay::FIELD), std::string::npos);

    Walker again("walk-replay", store);
    again.bootToTitle();
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(again.game().inventoryItems(), std::vector<std::string>{});
    CG::replay->playback(std::nullopt);
    ASSERT_TRUE(CG::replay->m_bPlaying);
    for (int i = 0; i < 400000 && CG::replay->m_bPlaying; ++i) again.game().runFrames(1);
    EXPECT_FALSE(CG::replay->m_bPlaying);
    const EndState replayed = endState(again);
    EXPECT_EQ(replayed.progress, recorded.progress);
    EXPECT_EQ(replayed.scene, recorded.scene);
    EXPECT_EQ(replayed.inventory, recorded.inventory);
    EXPECT_EQ(walkthrough::unexpectedWarnings(again.game()), std::vector<std::string>{});
}

} // namespace
