// The drag widgets' base: the pointer in the clip's own coordinates, and a lifetime bound to its owner.
#include "tests/framework/FrameworkTestEnv.h"

#include "engine/CMainTimer.h"
#include "framework/kit/DragController.h"
#include "platform/flash/display/Sprite.h"

#include <algorithm>

namespace {

// A minimal DragController that logs each down and up and counts update ticks under the timer name
// probeUpdate. It keeps the last localPointer reading, and its press clip defaults to null.
class Probe : public kit::DragController {
public:
    explicit Probe(std::shared_ptr<flash::display::MovieClip> clip,
                   std::shared_ptr<flash::display::MovieClip> pressClip = nullptr)
        : DragController(std::move(clip), "probeUpdate", std::move(pressClip)) {}
    void onMDown() override { log.push_back("down"); }
    void onMUp() override { log.push_back("up"); }
    void update() override {
        ++updates;
        // This is read only on the timer tick, so tests move the pointer and run a frame before
        // checking seen.
        seen = localPointer();
    }
    std::vector<std::string> log;
    int updates = 0;
    flash::geom::Point seen;
};

class DragControllerTest : public FrameworkTest {
protected:
    bool timerHas(const std::string& name) {
        const auto names = corecode::CMainTimer::callbackNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

} // namespace

TEST_F(DragControllerTest, ThePointerIsReadInTheClipsOwnCoordinatesThroughRotationAndScale) {
    struct Case {
        const char* what;
        double parentRotation, parentScale, clipRotation, clipScaleX, clipScaleY;
    } cases[] = {
        {"plain", 0, 1, 0, 1, 1},
        {"clip turned", 0, 1, 30, 1, 1},
        {"clip turned past 90 and squashed", 0, 1, 135, 0.5, 2},
        {"parent turned and scaled", -90, 2, 0, 1, 1},
        {"both turned and scaled", 45, 1.5, -60, 0.75, 1.25},
    };
    // Each case builds a fresh parent at 600,350 and a 120 by 30 box under it, each with its own
    // turn and scale. It maps two local points to the screen with localToGlobal and expects
    // localPointer to give them back within 1e-6. So localPointer must undo the whole chain,
    // including a squash and a turn past 90 degrees.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto parent = flash::display::create<flash::display::Sprite>();
        parent->set_x(600);
        parent->set_y(350);
        parent->set_rotation(c.parentRotation);
        parent->set_scaleX(c.parentScale);
        parent->set_scaleY(c.parentScale);
        CG::layers->addChildToLayer(parent, "scene");
        auto clip = box("widget", 40, -20, 120, 30);
        clip->set_rotation(c.clipRotation);
        clip->set_scaleX(c.clipScaleX);
        clip->set_scaleY(c.clipScaleY);
        parent->addChild(clip);
        auto probe = corecode::create<Probe>(clip);
        for (const flash::geom::Point local : {flash::geom::Point(10, 20), flash::geom::Point(-35, 4)}) {
            const flash::geom::Point p = clip->localToGlobal(local);
            move(p.x, p.y);
            frame();
            EXPECT_NEAR(probe->seen.x, local.x, 1e-6);
            EXPECT_NEAR(probe->seen.y, local.y, 1e-6);
        }
        probe->destructor();
        // The probe is disposed and the layer emptied so the next case starts with no earlier clip
        // or listener.
        CG::layers->getLayer("scene")->removeChildren();
    }
}

TEST_F(DragControllerTest, TheFingerHasNoAngleOnTheOrigin) {
    auto clip = boxOnLayer("scene", "widget", 300, 200, 100, 100);
    auto probe = corecode::create<Probe>(clip);
    // 300,200 is the clip's own origin, where no angle exists, and turnToFinger then returns 0. At
    // 300,250, asking for the finger's angle less 10 returns 10, the gap from the given angle to
    // the finger's.
    move(300, 200);
    frame();
    EXPECT_FALSE(probe->fingerAngle().has_value());
    EXPECT_EQ(probe->turnToFinger(45), 0);
    move(300, 250);
    frame();
    ASSERT_TRUE(probe->fingerAngle().has_value());
    EXPECT_NEAR(probe->turnToFinger(*probe->fingerAngle() - 10), 10, 1e-9);
    probe->destructor();
}

TEST_F(DragControllerTest, APressOnTheClipAndAReleaseAnywhereReachIt) {
    auto clip = boxOnLayer("scene", "widget", 300, 200, 100, 100);
    auto probe = corecode::create<Probe>(clip);
    // A release reaches the probe even after a press off the clip, so the log begins with an up
    // that has no down before it.
    press(20, 20); // not on the clip
    release(20, 20);
    press(350, 250);
    release(900, 700); // far away
    EXPECT_EQ(probe->log, (std::vector<std::string>{"up", "down", "up"}));
    probe->destructor();
}

TEST_F(DragControllerTest, PressedOnAnotherClipItStillReadsThePointerInItsOwn) {
    const std::size_t downs = CG::mouse->m_aMDownListeners.size();
    auto lever = boxOnLayer("scene", "lever", 300, 200, 100, 40);
    auto plate = boxOnLayer("scene", "plate", 600, 400, 100, 100);
    // The pressed clip is the plate, but the pointer is read in the lever's coordinates. With the
    // lever at 300,200, the press at 650,450 reads as 350,250. A press on the lever itself brings
    // no down.
    auto probe = corecode::create<Probe>(lever, plate);
    press(320, 210); // on the moving clip, not where it is pressed
    release(320, 210);
    press(650, 450);
    frame();
    EXPECT_EQ(probe->log, (std::vector<std::string>{"up", "down"}));
    EXPECT_NEAR(probe->seen.x, 350, 1e-6);
    EXPECT_NEAR(probe->seen.y, 250, 1e-6);
    release(650, 450);
    probe->destructor();
    // Disposing also removes the listener put on the plate, so the down list returns to its
    // starting size.
    EXPECT_EQ(CG::mouse->m_aMDownListeners.size(), downs) << "the press clip's listener goes too";
}

TEST_F(DragControllerTest, ItLeavesTheMouseAndTheTimerWhenItsOwnerGoes) {
    const std::size_t downs = CG::mouse->m_aMDownListeners.size();
    const std::size_t ups = CG::mouse->m_aMUpListeners.size();
    auto clip = boxOnLayer("scene", "widget", 300, 200, 100, 100);
    for (const bool disposeFirst : {true, false}) {
        SCOPED_TRACE(disposeFirst ? "disposed, then dropped" : "dropped without being disposed");
        auto probe = corecode::create<Probe>(clip);
        frame();
        ASSERT_TRUE(timerHas("probeUpdate"));
        ASSERT_EQ(CG::mouse->m_aMDownListeners.size(), downs + 1);
        ASSERT_EQ(CG::mouse->m_aMUpListeners.size(), ups + 1);
        std::weak_ptr<Probe> weak = probe;
        if (disposeFirst) {
            probe->destructor();
            probe->destructor(); // twice is harmless
        }
        probe.reset();
        // The pointer has expired right after reset, so neither the timer nor the mouse lists keep
        // the probe alive.
        EXPECT_TRUE(weak.expired());
        frame();
        EXPECT_FALSE(timerHas("probeUpdate"));
        EXPECT_EQ(CG::mouse->m_aMDownListeners.size(), downs);
        EXPECT_EQ(CG::mouse->m_aMUpListeners.size(), ups);
        // A press and release after it is gone must reach nothing left behind.
        press(350, 250);
        release(350, 250);
    }
}

// A key held turned: the press on the clip and every release reach the owner, nothing runs per
// frame, and an action that disposes the widget (the state it belongs to is left) ends it cleanly.
TEST_F(DragControllerTest, APressAndHoldHearsThePressAndTheReleaseAndNeedsNoFrameCallback) {
    const std::size_t downs = CG::mouse->m_aMDownListeners.size();
    const std::size_t ups = CG::mouse->m_aMUpListeners.size();
    const std::size_t callbacks = corecode::CMainTimer::callbackNames().size();
    auto clip = boxOnLayer("scene", "key", 300, 200, 100, 100);
    std::vector<std::string> log;
    std::shared_ptr<kit::PressAndHold> hold;
    // Trace of the log: the release after the press beside the key is entry 1, since a release
    // anywhere reaches it. Then come press 2, release 3 and press 4. The next release pushes entry
    // 5, so the size is at least 4 and the callback disposes the widget from inside its own
    // release. Later presses add nothing.
    hold = corecode::create<kit::PressAndHold>(
        clip, [&] { log.push_back("press"); },
        [&] {
            log.push_back("release");
            if (log.size() >= 4) hold->destructor();
        });
    // Creating it adds no frame callback, unlike the DragController probe with its probeUpdate.
    EXPECT_EQ(corecode::CMainTimer::callbackNames().size(), callbacks);
    press(20, 20); // beside the key
    release(900, 700);
    press(350, 250);
    release(900, 700); // far away
    EXPECT_EQ(log, (std::vector<std::string>{"release", "press", "release"}));
    press(350, 250);
    release(350, 250); // disposes it
    press(350, 250);
    release(350, 250);
    EXPECT_EQ(log, (std::vector<std::string>{"release", "press", "release", "press", "release"}));
    // Though disposed from its own callback, it has still left both listener lists at their
    // baselines.
    EXPECT_EQ(CG::mouse->m_aMDownListeners.size(), downs);
    EXPECT_EQ(CG::mouse->m_aMUpListeners.size(), ups);
}
