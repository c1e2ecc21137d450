/*
 * Drives Application through HeadlessApp's scripted backend and checks the loop's rules. start and
 * run set up the stage from an AppConfig; each turn handles queued input, then due timers, then
 * posted work, then enter-frame events. On the stepped clock each paced turn moves one frame, and
 * the mixer and timers follow it. Tests queue input, resizes or close requests on the backend,
 * call turn or runFrames, then check the logged event order, the stage's state, timer firings,
 * exit statuses and fallbacks for bad settings.
 */
#include "tests/platform/backend/HeadlessApp.h"

#include "platform/audio/PcmSource.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/events/MouseEvent.h"
#include "platform/flash/events/TimerEvent.h"
#include "platform/flash/utils/Timer.h"

#include <cmath>
#include <limits>

using flash::display::Sprite;
using flash::display::StageDisplayState;
using flash::events::Event;
using platform::app::AppConfig;
using platform::app::Application;
using platform::app::InputEvent;
using quillane::test::HeadlessApp;
using Kind = InputEvent::Kind;

namespace {
// Named so that listeners can log which object they saw.
std::shared_ptr<Sprite> namedSprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->set_name(name);
    return s;
}
} // namespace

using ApplicationLoop = HeadlessApp;

TEST_F(ApplicationLoop, StartSetsUpTheStageBeforeTheStartCallbackRunsOnce) {
    int calls = 0;
    start(smallWindow(), [&](Application& a) {
        ++calls;
        EXPECT_EQ(&a, Application::current());
        EXPECT_EQ(stage()->stageWidth(), 320);
        EXPECT_EQ(stage()->stageHeight(), 200);
        EXPECT_EQ(stage()->color, 0x336699u);
        EXPECT_EQ(stage()->frameRate, 60);
        EXPECT_EQ(stage()->designHeight(), 768);
    });
    // Three frames run, yet the start callback must have run once only.
    app->runFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ApplicationLoop, OneTurnRunsInputThenTimersThenPostedWorkThenEnterFrameChildrenFirst) {
    start();
    std::vector<std::string> log;
    auto parent = namedSprite("parent");
    auto first = namedSprite("first");
    auto second = namedSprite("second");
    parent->addChild(first);
    parent->addChild(second);
    stage()->addChild(parent);
    using flash::display::DisplayObject;
    // One enter-frame listener per object, each logging its name.
    for (DisplayObject* o :
         std::initializer_list<DisplayObject*>{stage().get(), parent.get(), first.get(), second.get()})
        o->addEventListener(Event::ENTER_FRAME, [&log, o](Event&) { log.push_back(o->name()); });
    stage()->addEventListener(flash::events::MouseEvent::MOUSE_DOWN, [&](Event&) { log.push_back("press"); });
    flash::utils::Timer timer(10, 1);
    timer.addEventListener(flash::events::TimerEvent::TIMER, [&](Event&) { log.push_back("timer"); });
    timer.start();
    auto& runtime = flash::system::Runtime::instance();
    runtime.post([&] {
        log.push_back("posted");
        // Work posted while the queue runs waits for the next turn.
        runtime.post([&] { log.push_back("posted later"); });
    });
    backend.pushInput(InputEvent::mouse(Kind::MouseDown, 5, 5));
    // Brings the 10 ms timer due, so the next turn fires it.
    runtime.advanceTime(10);

    app->turn();
    // Input, timer, posted work, then enter-frame with children before their parent and the stage
    // last.
    EXPECT_EQ(log, (std::vector<std::string>{"press", "timer", "posted", "first", "second", "parent", "stage"}));
    log.clear();
    app->turn();
    // Only the work posted during the first queue run remains; the one-shot timer does not fire
    // again.
    EXPECT_EQ(log, (std::vector<std::string>{"posted later", "first", "second", "parent", "stage"}));
}

TEST_F(ApplicationLoop, TheSteppedClockMovesOneFramePerPacedTurnAndTimersFollowIt) {
    start();
    int fired = 0, completed = 0;
    flash::utils::Timer timer(100, 3);
    timer.addEventListener(flash::events::TimerEvent::TIMER, [&](Event&) { ++fired; });
    timer.addEventListener(flash::events::TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completed; });
    timer.start();

    // Turns run at 0, 16.7, ... 83.3 ms: the first firing is due at 100 ms, in the seventh turn.
    app->runFrames(6);
    EXPECT_EQ(fired, 0);
    app->runFrames(1);
    EXPECT_EQ(fired, 1);
    // Sixty turns of 1000/60 ms bring the clock to 1000 ms; the timer fired at 100, 200 and 300 ms
    // and completed after the third firing.
    app->runFrames(53);
    EXPECT_NEAR(flash::system::Runtime::instance().now(), 1000.0, 1e-6);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(ApplicationLoop, TheMixerKeepsTimeWithTheSteppedClockWithoutASoundDevice) {
    start();
    auto& runtime = flash::system::Runtime::instance();
    auto tenMs = std::make_shared<platform::audio::PcmData>();
    // 441 stereo frames at 44100 Hz are 10 ms of sound.
    tenMs->samples.assign(441 * 2, 0.25f);
    int finished = 0;
    ASSERT_NE(platform::audio::Mixer::instance().play(
                  std::make_shared<platform::audio::PcmSource>(tenMs, 0, 1), 1, 0, [&] { ++finished; }, runtime.now()),
              nullptr);
    app->runFrames(1); // the turn at 0 ms: nothing played yet
    EXPECT_EQ(finished, 0);
    app->runFrames(1); // the turn at 16.7 ms has played the whole sound
    EXPECT_EQ(finished, 1);
}

TEST_F(ApplicationLoop, WindowSizeChangesReachTheStageAtTheNextTurnAsResizeEvents) {
    start();
    std::vector<std::pair<int, int>> seen;
    stage()->addEventListener(Event::RESIZE,
                              [&](Event&) { seen.emplace_back(stage()->stageWidth(), stage()->stageHeight()); });

    // Only queued; the stage sees it at the next turn.
    backend.resizeWindow(800, 600);
    EXPECT_EQ(stage()->stageWidth(), 320); // nothing happens between turns
    app->turn();
    // Full screen gives the headless screen's 1920x1080 at the next turn.
    stage()->set_displayState(StageDisplayState::FULL_SCREEN);
    EXPECT_EQ(stage()->displayState(), StageDisplayState::FULL_SCREEN);
    app->turn();
    stage()->set_displayState(StageDisplayState::NORMAL);
    app->turn();
    backend.resizeWindow(800, 600); // the same size again is no change
    app->turn();

    // The window size, full screen, then back to 800x600; repeating that size adds nothing.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{800, 600}, {1920, 1080}, {800, 600}}));
    EXPECT_EQ(stage()->displayState(), StageDisplayState::NORMAL);
}

TEST_F(ApplicationLoop, PointerInputReachesTheTopmostObjectInWindowPixels) {
    start();
    auto button = namedSprite("button");
    button->graphics().beginFill(0xFF0000);
    button->graphics().drawRect(0, 0, 40, 40);
    button->graphics().endFill();
    // The button covers window pixels 100 to 140 across and 50 to 90 down.
    button->set_x(100);
    button->set_y(50);
    stage()->addChild(button);

    std::vector<std::string> log;
    auto record = [&](Event& e) {
        const auto* me = dynamic_cast<flash::events::MouseEvent*>(&e);
        const auto* target = dynamic_cast<flash::display::DisplayObject*>(e.target());
        // Logs type, target, then local x and wheel delta; delta is 0 for events other than the
        // wheel.
        log.push_back(e.type() + " " + (target ? target->name() : "?") +
                      (me ? " " + std::to_string(int(me->localX)) + "," + std::to_string(me->delta) : ""));
    };
    for (const char* type : {"mouseDown", "mouseUp", "mouseMove", "mouseWheel"})
        stage()->addEventListener(type, record);
    stage()->addEventListener(Event::MOUSE_LEAVE, record);

    backend.pushInput(InputEvent::mouse(Kind::MouseMove, 10, 10));
    // (110, 60) falls on the button, while (10, 10) and (300, 190) fall on the stage.
    backend.pushInput(InputEvent::mouse(Kind::MouseDown, 110, 60));
    backend.pushInput(InputEvent::wheel(110, 60, -3));
    backend.pushInput(InputEvent::mouse(Kind::MouseUp, 300, 190));
    backend.pushInput(InputEvent::of(Kind::MouseLeave));
    app->turn();

    // Bubbled events are seen at the stage, with the stage's local coordinates.
    EXPECT_EQ(log, (std::vector<std::string>{"mouseMove stage 10,0", "mouseDown button 110,0",
                                             "mouseWheel button 110,-3", "mouseUp stage 300,0", "mouseLeave stage"}));
    // The stage tracks the last pointer position, and the button is up after mouseUp.
    EXPECT_EQ(stage()->stageMouseX(), 300);
    EXPECT_FALSE(stage()->mouseButtonDown());
}

TEST_F(ApplicationLoop, RunEndsWithTheStatusAskedForOrZeroWhenTheWindowCloses) {
    struct Case {
        const char* how;
        int status;
    };
    for (const Case c : {Case{"close", 0}, Case{"exit", 3}}) {
        SCOPED_TRACE(c.how);
        // Each case starts from a fresh runtime.
        flash::system::Runtime::instance().reset();
        int frames = 0;
        // The fifth frame asks either for a close or for exit with status 3.
        stage()->addEventListener(Event::ENTER_FRAME, [&](Event&) {
            if (++frames != 5) return;
            if (std::string(c.how) == "close")
                backend.requestClose();
            else
                Application::current()->exit(c.status);
        });
        Application a(backend, smallWindow());
        EXPECT_EQ(a.run(nullptr), c.status);
        // Exit ends the loop after the turn that asked; a close arrives with the next turn's events.
        EXPECT_EQ(frames, std::string(c.how) == "close" ? 6 : 5);
    }
}

TEST_F(ApplicationLoop, UnusableSettingsFallBackToTheDefaultsWithATrace) {
    struct Case {
        double fps;
        int width, height;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case c :
         {Case{0, 320, 200}, Case{nan, 320, 200}, Case{-30, 320, 200}, Case{60, 0, 200}, Case{60, 320, -1}}) {
        SCOPED_TRACE(std::to_string(c.fps) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        traces.clear();
        AppConfig config = smallWindow();
        config.fps = c.fps;
        config.width = c.width;
        config.height = c.height;
        start(config);
        // Exactly one trace per unusable setting.
        EXPECT_EQ(traces.size(), 1u);
        // A non-finite or non-positive rate falls back to 60 fps, about 16.67 ms frames.
        EXPECT_DOUBLE_EQ(backend.frameMs(), 1000.0 / (std::isfinite(c.fps) && c.fps > 0 ? c.fps : 60));
        const bool sizeOk = c.width > 0 && c.height > 0;
        // A non-positive width or height falls back to 1363x768.
        EXPECT_EQ(stage()->stageWidth(), sizeOk ? c.width : 1363);
        EXPECT_EQ(stage()->stageHeight(), sizeOk ? c.height : 768);
        // Ends the application before the next case starts another.
        app.reset();
    }
}
