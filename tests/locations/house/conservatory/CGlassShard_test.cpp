// A shard's removal callback may drop the last hold on the shard (the last shard out clears the
// window's state, which goes with every shard).
#include "tests/locations/WidgetTestEnv.h"

#include "locations/house/conservatory/CGlassShard.h"

#include <string>

namespace {

class CGlassShardTest : public WidgetTest {};

} // namespace

// Fault guarded: the shard ran its callback from its own member, freed by that call.
TEST_F(CGlassShardTest, ARemovalCallbackThatDropsTheShardRunsToItsEnd) {
    using Step = void (CGlassShard::*)();
    for (const Step step : {&CGlassShard::onGlovesUsed, &CGlassShard::onGlassRemoved}) {
        std::shared_ptr<CGlassShard> shard;
        int calls = 0;
        // Long enough to live on the heap with the callback, so a freed callback shows.
        const std::string said(200, 'x');
        shard = corecode::create<CGlassShard>(
            pivotClip("shard1", 40, 80),
            [&shard, &calls, said](bool) {
                shard.reset();
                calls += static_cast<int>(said.size());
            },
            nullptr);
        CGlassShard* const raw = shard.get(); // the callback's reset is the last hold
        (raw->*step)();
        EXPECT_EQ(calls, 200);
    }
}
