/*
 * Checks the Runtime's frame loop: the enterFrame broadcast order and its tolerance of receivers
 * removed or destroyed during the pass, listeners added during a dispatch, timers fired at most
 * once per frame, and work posted for the next turn. The Runtime is one shared instance, so the
 * fixture resets it before and after each test. listener() makes a named Sprite that appends its
 * name to log on each enterFrame.
 */
#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Timer.h"

#include <gtest/gtest.h>

using namespace flash::display;
using flash::system::Runtime;

namespace {
class EnterFrame : public ::testing::Test {
protected:
    // Without the reset, stage children, timers and the clock from an earlier test would run here.
    void SetUp() override { Runtime::instance().reset(); }
    void TearDown() override { Runtime::instance().reset(); }

    std::shared_ptr<Sprite> listener(const std::string& name) {
        auto s = std::make_shared<Sprite>();
        s->set_name(name);
        s->addEventListener("enterFrame", [this, name](flash::events::Event&) { log += name; });
        return s;
    }
    std::string log;
};
} // namespace

TEST_F(EnterFrame, ChildrenRunBeforeTheirContainerAndTheStageRunsLast) {
    auto stage = Runtime::instance().stage();
    stage->addEventListener("enterFrame", [this](flash::events::Event&) { log += "S"; });
    auto a = listener("a"), b = listener("b"), c = listener("c"), off = listener("o");
    a->addChild(b);
    a->addChild(c);
    stage->addChild(a);
    Runtime::instance().broadcastEnterFrame();
    // off is in no tree and runs first; in a's tree the children b and c come before a, and the
    // stage comes last.
    EXPECT_EQ(log, "obcaS"); // off-stage trees first, then the stage's tree
}

TEST_F(EnterFrame, RegistrationsAreWeakAndRemovalDuringThePassSkipsTheReceiver) {
    auto stage = Runtime::instance().stage();
    auto a = listener("a"), b = listener("b");
    stage->addChild(a);
    stage->addChild(b);
    {
        // Registered for enterFrame, then destroyed at the end of the block, so the broadcast must
        // skip it.
        auto gone = listener("g");
        stage->addChild(gone);
        stage->removeChild(gone);
    } // destroyed: must not be called, nor crash
    // a runs first and removes b's listener before b's turn.
    a->addEventListener("enterFrame", [&](flash::events::Event&) { b->removeEventListeners("enterFrame"); });
    Runtime::instance().broadcastEnterFrame();
    EXPECT_EQ(log, "a");
}

TEST_F(EnterFrame, AReceiverThatDestroysALaterOneDuringThePassIsSafe) {
    // Guards a use-after-free: the broadcast kept raw pointers to receivers a listener could destroy.
    auto stage = Runtime::instance().stage();
    auto a = listener("a");
    auto victim = listener("v");
    std::weak_ptr<Sprite> weakVictim = victim;
    auto holder = std::make_shared<Sprite>();
    holder->addChild(victim);
    // holder now owns victim alone, so holder->removeChildren destroys it.
    victim.reset();
    stage->addChild(a);
    stage->addChild(holder);
    // In this pass victim would run after a, because holder's tree follows a's, but a destroys it
    // first.
    a->addEventListener("enterFrame", [&](flash::events::Event&) { holder->removeChildren(); });
    Runtime::instance().broadcastEnterFrame();
    EXPECT_EQ(log, "a");
    EXPECT_TRUE(weakVictim.expired());
}

TEST_F(EnterFrame, ListenersAddedDuringADispatchRunFromTheNextOne) {
    auto s = std::make_shared<Sprite>();
    int late = 0;
    s->addEventListener(
        "ping", [&](flash::events::Event&) { s->addEventListener("ping", [&](flash::events::Event&) { ++late; }); });
    flash::events::Event e("ping");
    s->dispatchEvent(e);
    EXPECT_EQ(late, 0);
    flash::events::Event e2("ping");
    s->dispatchEvent(e2);
    EXPECT_EQ(late, 1);
}

TEST_F(EnterFrame, TimersFireOncePerFrameUpToTheirRepeatCount) {
    struct Case {
        double delay;
        int repeat;
        double step;
        int frames;
        int fired;
        bool completed;
    };
    // Worked: 20 frames of 50 ms pass 1000 ms, but the first timer stops after 3 ticks at 100, 200
    // and 300; the fourth is due ten times over in its one frame yet fires once.
    const Case cases[] = {
        {100, 3, 50, 20, 3, true},    // stops after its count
        {100, 0, 100, 10, 10, false}, // for ever
        {1000, 1, 16, 10, 0, false},  // not due yet
        {10, 2, 100, 1, 1, false},    // at most once per frame, even when late
        {0, 1, 1, 1, 1, true},        // a zero delay still waits for the next frame
    };
    for (const auto& c : cases) {
        // Resets for each case so the clock and the timers start again.
        Runtime::instance().reset();
        flash::utils::Timer t(c.delay, c.repeat);
        int fired = 0;
        bool completed = false;
        t.addEventListener("timer", [&](flash::events::Event&) { ++fired; });
        t.addEventListener("timerComplete", [&](flash::events::Event&) { completed = true; });
        t.start();
        for (int i = 0; i < c.frames; ++i) {
            // Moves the clock on before the frame, so the frame sees the timers that are now due.
            Runtime::instance().advanceTime(c.step);
            Runtime::instance().runFrame();
        }
        EXPECT_EQ(fired, c.fired) << c.delay << "/" << c.repeat;
        EXPECT_EQ(completed, c.completed) << c.delay << "/" << c.repeat;
    }
}

TEST_F(EnterFrame, ATimerStoppedByAnotherTimersListenerDoesNotFire) {
    flash::utils::Timer a(10), b(10);
    int bFired = 0;
    a.addEventListener("timer", [&](flash::events::Event&) { b.stop(); });
    b.addEventListener("timer", [&](flash::events::Event&) { ++bFired; });
    // a is started first and runs first in the pass, so it stops b before b's turn.
    a.start();
    b.start();
    Runtime::instance().advanceTime(20);
    Runtime::instance().runTimers();
    EXPECT_EQ(bFired, 0);
    // getTimer reports the clock as moved on, 20 ms.
    EXPECT_EQ(flash::utils::getTimer(), 20);
}

TEST_F(EnterFrame, PostedWorkRunsOnTheNextTurnInOrder) {
    std::string order;
    Runtime::instance().post([&] {
        order += "1";
        // Posted while the queue runs, so it waits for the next runPosted: "12" first, then "123".
        Runtime::instance().post([&] { order += "3"; });
    });
    Runtime::instance().post([&] { order += "2"; });
    Runtime::instance().runPosted();
    EXPECT_EQ(order, "12");
    Runtime::instance().runPosted();
    EXPECT_EQ(order, "123");
}

TEST_F(EnterFrame, ATimerDestroyedByItsOwnLastTickIsNotTouchedAgain) {
    // Guards a use-after-free: the completion event was sent through a timer its listener had freed.
    auto t = std::make_unique<flash::utils::Timer>(10, 1);
    int fired = 0;
    t->addEventListener("timer", [&](flash::events::Event&) {
        ++fired;
        // Destroys the timer inside its own listener; with a repeat count of 1, this is the tick
        // that would be followed by timerComplete.
        t.reset();
    });
    t->start();
    Runtime::instance().advanceTime(20);
    Runtime::instance().runTimers();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t, nullptr);
}
