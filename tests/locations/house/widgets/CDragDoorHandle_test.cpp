// The door handle: pushed by the finger to its limit, then swinging back to rest.
#include "tests/locations/WidgetTestEnv.h"

#include "locations/house/widgets/CDragDoorHandle.h"

#include <cmath>
#include <numbers>

namespace {

class CDragDoorHandleTest : public WidgetTest {
protected:
    // A lever 200 px long and 20 px thick to the right of its pivot, gripped 150 px out.
    void make(double maxAngle, bool left) {
        clip = pivotClip("handle", 200, 20);
        handle = corecode::create<CDragDoorHandle>(clip);
        handle->m_nMaxAngle = maxAngle;
        handle->m_bLeft = left;
        handle->setHandleCallback([this](const corecode::Value&) { ++pulled; });
    }
    void grip() { pressAt(kGrip, 150); }
    // Turns the handle by `degrees` from where it was gripped.
    void turn(double degrees) { dragTo(kGrip + degrees, 150); }

    static constexpr double kGrip = 3; // inside the lever's drawing at rest
    std::shared_ptr<flash::display::MovieClip> clip;
    std::shared_ptr<CDragDoorHandle> handle;
    int pulled = 0;
};

double swingAt(int frameAfterRelease, double from) {
    const int k = frameAfterRelease - 1;
    return std::sin((90 + 8 * k) * std::numbers::pi / 180) * (from - 0.4 * k);
}

} // namespace

TEST_F(CDragDoorHandleTest, FollowsTheFingerWithinItsRange) {
    struct Case {
        bool left;
        double turn;
        double expected;
    } cases[] = {
        {false, 20, 20},
        {false, 34, 34},
        {true, -20, -20},
        {true, -44, -44},
        // The wrong way it jumps back to rest at once.
        {false, -10, 0},
        {true, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.left ? "anticlockwise" : "clockwise") << " turn " << c.turn);
        make(c.left ? 45 : 35, c.left);
        grip();
        turn(c.turn);
        EXPECT_NEAR(clip->rotation(), c.expected, 1e-6);
        EXPECT_EQ(pulled, 0);
        handle->destructor();
        releaseAt(kGrip + c.turn, 150);
        CG::layers->getLayer("scene")->removeChildren();
    }
}

TEST_F(CDragDoorHandleTest, PastItsLimitItSnapsToTheLimitCallsOnceAndSwingsBackWithoutInput) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "anticlockwise" : "clockwise");
        pulled = 0;
        make(left ? 45 : 35, left);
        const double limit = left ? -45 : 35;
        grip();
        turn(left ? -60 : 50);
        EXPECT_DOUBLE_EQ(clip->rotation(), limit);
        EXPECT_EQ(pulled, 1);
        // The finger still pulls: the handle has let go of it and swings back on its own. The
        // limit's frame was the swing's first step; rest comes on the 13th.
        int frames = 1;
        while (clip->rotation() != 0 && frames < 30) {
            turn(left ? -70 : 60);
            ++frames;
        }
        EXPECT_EQ(clip->rotation(), 0);
        EXPECT_EQ(frames, 13);
        releaseAt(kGrip + (left ? -70 : 60), 150);
        frame();
        EXPECT_EQ(clip->rotation(), 0);
        EXPECT_EQ(pulled, 1);
        handle->destructor();
        CG::layers->getLayer("scene")->removeChildren();
    }
}

TEST_F(CDragDoorHandleTest, LetGoBeforeItsLimitItSwingsBackOverTwelveFramesAndRestsOnTheThirteenth) {
    make(35, false);
    grip();
    turn(20);
    releaseAt(kGrip + 20, 150);
    for (int k = 1; k <= 12; ++k) {
        frame();
        EXPECT_NEAR(clip->rotation(), swingAt(k, 20), 1e-9) << "frame " << k;
        EXPECT_GT(clip->rotation(), 0);
    }
    frame();
    EXPECT_EQ(clip->rotation(), 0);
    EXPECT_FALSE(handle->m_bHandleRelease);
    EXPECT_EQ(pulled, 0);
}

TEST_F(CDragDoorHandleTest, LetGoAtRestItDoesNotSwing) {
    make(35, false);
    grip();
    frame();
    releaseAt(kGrip, 150);
    EXPECT_FALSE(handle->m_bHandleRelease);
    frame();
    EXPECT_EQ(clip->rotation(), 0);
}

TEST_F(CDragDoorHandleTest, ADisabledHandleIgnoresTheFingerButFinishesItsSwing) {
    make(35, false);
    grip();
    turn(50);
    ASSERT_EQ(pulled, 1);
    handle->m_bDisabled = true;
    releaseAt(kGrip + 50, 150);
    for (int i = 0; i < 13; ++i) frame();
    EXPECT_EQ(clip->rotation(), 0);
    grip();
    turn(50);
    EXPECT_EQ(clip->rotation(), 0);
    EXPECT_EQ(pulled, 1);
}

// The pointer on the pivot has no direction: the handle must not turn (nor go NaN) there.
TEST_F(CDragDoorHandleTest, APressOnThePivotDoesNotTurnTheHandle) {
    make(35, false);
    press(kPivotX, kPivotY);
    frame();
    EXPECT_EQ(clip->rotation(), 0);
    // The first direction the finger gets is its grip: no jump when it leaves the pivot.
    dragTo(30, 100);
    EXPECT_EQ(clip->rotation(), 0);
    dragTo(50, 100);
    EXPECT_NEAR(clip->rotation(), 20, 1e-6);
}
