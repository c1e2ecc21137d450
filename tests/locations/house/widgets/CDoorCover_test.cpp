// The keyhole cover: a pendulum inside +-126 degrees, stuck (and its angle stored) beyond.
#include "tests/locations/WidgetTestEnv.h"

#include "locations/house/widgets/CDoorCover.h"

namespace {

class CDoorCoverTest : public WidgetTest {
protected:
    // A cover 40 px wide hanging 160 px from its pivot, gripped 120 px down. Its drawing is the
    // rectangle right of and below the pivot, so the grip sits at about 80 degrees.
    void make() {
        clip = pivotClip("cover", 40, 160);
        cover = corecode::create<CDoorCover>(clip);
    }
    void grip() { pressAt(rest() + kGrip, 120); }
    void turnTo(double degrees) { dragTo(degrees + kGrip, 120); }
    void letGo(double degrees) { releaseAt(degrees + kGrip, 120); }
    double rest() const { return clip->rotation(); }
    static double stored() { return CProgress::GETVAL("lockCoverRot", 0); }

    static constexpr double kGrip = 80;
    std::shared_ptr<flash::display::MovieClip> clip;
    std::shared_ptr<CDoorCover> cover;
};

} // namespace

TEST_F(CDoorCoverTest, PushedBeyond126DegreesItFallsBackFiveDegreesAndStoresThatAngle) {
    for (const double pushed : {140.0, -140.0, 127.0}) {
        SCOPED_TRACE(pushed);
        CProgress::SETVAL("lockCoverRot", 0);
        make();
        grip();
        // Up in small steps, as a finger goes.
        for (int i = 1; i <= 10; ++i) turnTo(pushed * i / 10);
        EXPECT_NEAR(clip->rotation(), pushed, 1e-6);
        letGo(pushed);
        for (int i = 0; i < 15; ++i) frame();
        const double fallen = pushed > 0 ? pushed - 5 : pushed + 5;
        EXPECT_NEAR(clip->rotation(), fallen, 1e-6);
        EXPECT_NEAR(stored(), fallen, 1e-6);
        cover->destructor();
        CG::layers->getLayer("scene")->removeChildren();
    }
}

TEST_F(CDoorCoverTest, LetGoInsideItsRangeItSwingsAndHangsStillAtZeroWithoutStoring) {
    CProgress::SETVAL("lockCoverRot", 135); // stored by an earlier stuck cover
    make();
    ASSERT_EQ(clip->rotation(), 135);
    grip();
    for (int i = 1; i <= 7; ++i) turnTo(135 - 5 * i);
    EXPECT_NEAR(clip->rotation(), 100, 1e-6);
    letGo(100);
    bool swungPastRest = false;
    int frames = 0;
    for (; frames < 80 && !(clip->rotation() == 0 && !cover->m_bSwinging); ++frames) {
        frame();
        swungPastRest = swungPastRest || clip->rotation() < 0;
    }
    EXPECT_TRUE(swungPastRest);
    EXPECT_EQ(clip->rotation(), 0);
    // 98 degrees of amplitude left after the last held frame, falling by 2 a frame.
    EXPECT_EQ(frames, 50);
    // The earlier stuck angle stays valid: the next cover shows it again.
    EXPECT_EQ(stored(), 135);
    cover->destructor();
    make();
    EXPECT_EQ(clip->rotation(), 135);
}

TEST_F(CDoorCoverTest, TheSwingFollowsThePendulumSequence) {
    make();
    grip();
    for (int i = 1; i <= 6; ++i) turnTo(10 * i);
    letGo(60);
    // The frame after the release: phase 96 (90 plus one step), amplitude 58 (two falls of 2,
    // the first taken on the last held frame).
    const double expected[] = {std::sin(96 * std::numbers::pi / 180) * 58, std::sin(102 * std::numbers::pi / 180) * 56,
                               std::sin(108 * std::numbers::pi / 180) * 54};
    for (const double e : expected) {
        frame();
        EXPECT_NEAR(clip->rotation(), e, 1e-6);
    }
}

TEST_F(CDoorCoverTest, ADisabledCoverStaysAtTheStoredAngle) {
    CProgress::SETVAL("lockCoverRot", -130);
    make();
    cover->m_bEnabled = false;
    grip();
    turnTo(-100);
    letGo(-100);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(clip->rotation(), -130);
    EXPECT_EQ(stored(), -130);
}

// The fall-back tween reported to a cover whose scene had gone (a dangling owner).
TEST_F(CDoorCoverTest, ACoverLeftWhileFallingBackStoresWhereItWasFallingTo) {
    make();
    grip();
    for (int i = 1; i <= 10; ++i) turnTo(14 * i);
    letGo(140);
    frame(); // the fall-back starts
    ASSERT_EQ(stored(), 0);
    cover->destructor();
    EXPECT_NEAR(stored(), 135, 1e-6);
    CProgress::SETVAL("lockCoverRot", 0);
    for (int i = 0; i < 15; ++i) frame();
    EXPECT_EQ(stored(), 0) << "the tween still reported after the cover was gone";
}

TEST_F(CDoorCoverTest, ACoverLeftSwingingStoresNothing) {
    CProgress::SETVAL("lockCoverRot", 130);
    make();
    grip();
    turnTo(90);
    letGo(90);
    frame();
    cover->destructor();
    EXPECT_EQ(stored(), 130);
}

TEST_F(CDoorCoverTest, APressOnThePivotDoesNotTurnTheCover) {
    make();
    press(kPivotX, kPivotY);
    frame();
    EXPECT_EQ(clip->rotation(), 0);
    EXPECT_FALSE(std::isnan(clip->rotation()));
}
