// The broken window's counters: what each bare-hand touch says and bloodies, and the pull sounds'
// rotation, played as the window plays them (each result stored before the next).
#include "locations/house/conservatory/GlassCounters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace conservatory;

// Each touch is fed the previous stored value plus one, as the window stores it. For example,
// touch 6 gets 5 + 1 = 6, says conserv3 and stores 2, so the counter stays between 1 and 5.
TEST(GlassCounters, TouchCaptionsRunOnceThroughAllThenRoundTheLastFour) {
    const std::vector<std::string> expected{"conserv1", "conserv3", "conserv4", "conserv5", "conserv6",
                                            "conserv3", "conserv4", "conserv5", "conserv6", "conserv3"};
    double stored = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("touch " + std::to_string(i + 1));
        const TouchCaption said = touchCaption(stored + 1);
        EXPECT_EQ(said.tag, expected[i]);
        stored = said.stored;
        EXPECT_GE(stored, 1);
        EXPECT_LE(stored, 5) << "the counter wraps instead of growing without end";
    }
}

TEST(GlassCounters, TouchCaptionAtTheEdgesOfEachRange) {
    struct Case {
        double touches;
        double stored;
        const char* tag;
    };
    // A bare call is not fed back. 6 and 40 both land on stored 2 and conserv3, the start of the
    // round of the last four.
    const Case cases[] = {
        {1, 1, "conserv1"},
        {2, 2, "conserv3"},
        {5, 5, "conserv6"},
        {6, 2, "conserv3"},
        {40, 2, "conserv3"},
        // A counter that a damaged save left at zero or below says nothing rather than a tag
        // that does not exist.
        {0, 0, ""},
        {-3, -3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touches);
        const TouchCaption said = touchCaption(c.touches);
        EXPECT_EQ(said.stored, c.stored);
        EXPECT_EQ(said.tag, c.tag);
    }
}

TEST(GlassCounters, BloodGoesOnTheShardsInTurnFromTheSecondTouchAndStopsAfterTheFifthShard) {
    struct Case {
        double touches;
        std::optional<std::string> key;
    };
    // For touches 2 to 6, bloodKey names FS_glassBlood for the touch count minus one. Touch 1,
    // touches from 7 on, and 0 give none.
    const Case cases[] = {
        {1, std::nullopt}, {2, "FS_glassBlood1"}, {3, "FS_glassBlood2"}, {6, "FS_glassBlood5"},
        {7, std::nullopt}, {50, std::nullopt},    {0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touches);
        EXPECT_EQ(bloodKey(c.touches), c.key);
    }
}

TEST(GlassCounters, PullSoundsComeRoundOneTwoThree) {
    const std::vector<std::string> expected{"pull_glass1", "pull_glass2", "pull_glass3", "pull_glass1",
                                            "pull_glass2", "pull_glass3", "pull_glass1"};
    // Pull 3 stores 0, so the next call gets 0 + 1 and plays pull_glass1 again. After seven pulls
    // the stored value is 1.
    double stored = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("pull " + std::to_string(i + 1));
        const PullSound sound = pullSound(stored + 1);
        EXPECT_EQ(sound.id, expected[i]);
        stored = sound.stored;
    }
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(pullSound(3).stored, 0) << "the third pull starts the round again";
}
