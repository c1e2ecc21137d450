/*
 * Checks delayed callbacks driven by the platform frame loop. Each delay waits out its time on the
 * simulated clock, fires once from a frame and then leaves the shared list of pending delays. A
 * delay may carry a value for its callback. It may be cancelled, even from inside its own end
 * callback.
 */
#include "engine/corecode/CPause.h"
#include "platform/flash/display/MovieClip.h"
#include "tests/engine/EngineTestEnv.h"

#include <any>
#include <string>
#include <vector>

namespace {

using corecode::CPause;
using CorecodePauseTest = EngineTest;

TEST_F(CorecodePauseTest, ADelayFiresOnceFromTheFrameLoopAfterItsTime) {
    int fired = 0;
    auto pause = CPause::create(100, [&] { ++fired; });
    pause.reset(); // the list of pending delays keeps it
    EXPECT_EQ(CPause::pending().size(), 1u);
    frame(50);
    EXPECT_EQ(fired, 0);
    // The second 50 ms frame reaches the 100 ms delay, so the callback fires here.
    frame(50);
    EXPECT_EQ(fired, 1);
    // Later frames must not fire it again.
    for (int i = 0; i < 5; ++i) frame(100);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(CPause::pending().empty());
}

TEST_F(CorecodePauseTest, AZeroDelayNeverFiresInsideItsConstructor) {
    int fired = 0;
    CPause::create(0, [&] { ++fired; });
    // Even a zero delay waits for the next frame.
    EXPECT_EQ(fired, 0);
    frame();
    EXPECT_EQ(fired, 1);
}

TEST_F(CorecodePauseTest, TheParameterIsPassedWhenGiven) {
    std::vector<std::string> got;
    CPause::create(
        10, [&](const corecode::Value& v) { got.push_back(std::any_cast<std::string>(v)); },
        corecode::Value(std::string("silence")));
    // An empty value reaches the callback as an empty any.
    CPause::create(10, [&](const corecode::Value& v) { got.push_back(v.has_value() ? "value" : "none"); }, {});
    frame(10);
    // Both fire in the same 10 ms frame, in the order they were created.
    EXPECT_EQ(got, (std::vector<std::string>{"silence", "none"}));
}

TEST_F(CorecodePauseTest, ACancelledDelayNeverCallsBack) {
    int fired = 0;
    auto pause = CPause::create(10, [&] { ++fired; });
    pause->destructor();
    pause->destructor(); // harmless
    frame(20);
    // The second frame makes sure the timer of the cancelled delay does not fire late.
    frame(20);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(CPause::pending().empty());
}

// Guards freeing a delay and its timer while they dispatch: the end callback cancels its own delay.
TEST_F(CorecodePauseTest, AnEndCallbackMayCancelItsOwnDelay) {
    std::shared_ptr<CPause> pause;
    int fired = 0;
    pause = CPause::create(10, [&] {
        ++fired;
        pause->destructor();
        pause.reset();
    });
    frame(10);
    // A second call would show here if cancelling from inside the callback had failed.
    frame(10);
    EXPECT_EQ(fired, 1);
}

} // namespace
