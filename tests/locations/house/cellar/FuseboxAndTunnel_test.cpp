// From a new game through the fuse box, the barrel and the tunnel to the request for the church,
// played on the demo data.
#include "tests/locations/house/cellar/FuseboxTunnelSteps.h"

using namespace fuseboxtunnel;

TEST(FuseboxAndTunnel, FromANewGameToTheChurchEntrance) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const Step& step : walk()) {
        SCOPED_TRACE(step.name);
        step.act(game);
        step.check(game);
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
    upToTheChurch(game);
    for (const int hint : {1, 2, 3, 48, 49, 50, 90, 91, 92}) EXPECT_TRUE(game.hintRetired(hint)) << "hint " << hint;
    for (const int hint : {4, 51, 93}) EXPECT_FALSE(game.hintRetired(hint)) << "hint " << hint;
}

TEST(FuseboxAndTunnel, AGameStartedAgainAfterAnyStepResumesWhereItWas) {
    groundfloor::resumeAfterEachStep("fusebox-tunnel", walk());
}
