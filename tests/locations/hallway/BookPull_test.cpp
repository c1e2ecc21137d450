#include "locations/house/hallway/BookPull.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> run(BookPull& pull, int frames) {
    std::vector<double> ys;
    for (int i = 0; i < frames; ++i) {
        pull.update_frame();
        ys.push_back(pull.m_nY);
    }
    return ys;
}

TEST(BookPull, APulledBookSpeedsUpThenSlowsIntoItsTarget) {
    BookPull pull;
    pull.m_bSelected = true;
    // The speed grows by 0.5 while 8 steps are shorter than the way left and shrinks once they are
    // longer, never below 0.5.
    const std::vector<double> expected = {1,  2.5,  4.5, 6,    7.5, 9,    10, 11,   12, 13,   13.5, 14, 14.5,
                                          15, 15.5, 16,  16.5, 17,  17.5, 18, 18.5, 19, 19.5, 20,   20};
    EXPECT_EQ(run(pull, static_cast<int>(expected.size())), expected);
    EXPECT_EQ(pull.m_npullSpeed, BookPull::kSpeedStep) << "reset on arrival";
}

TEST(BookPull, ARaisedBookComesBackUpTheSameWay) {
    BookPull pull;
    pull.m_nY = 20;
    const std::vector<double> expected = {19, 17.5, 15.5, 14,  12.5, 11,  10, 9,   8, 7,   6.5, 6, 5.5,
                                          5,  4.5,  4,    3.5, 3,    2.5, 2,  1.5, 1, 0.5, 0,   0};
    EXPECT_EQ(run(pull, static_cast<int>(expected.size())), expected);
}

TEST(BookPull, AJustDroppedBookSettlesBeforeItCountsAsUp) {
    BookPull pull;
    pull.m_nY = 20;
    pull.m_bJustDropped = true;
    int frames = 0;
    while (pull.m_nY > 0) {
        EXPECT_TRUE(pull.m_bJustDropped) << "frame " << frames;
        pull.update_frame();
        ++frames;
    }
    EXPECT_FALSE(pull.m_bJustDropped) << "cleared on the frame it arrives";
    EXPECT_EQ(frames, 24);
}

TEST(BookPull, TargetsAreDownUpAndHovered) {
    BookPull pull;
    EXPECT_EQ(pull.target(), 0);
    pull.m_bHovered = true;
    EXPECT_EQ(pull.target(), BookPull::kHoveredY);
    run(pull, 10);
    EXPECT_EQ(pull.m_nY, 2);
    pull.m_bSelected = true;
    EXPECT_EQ(pull.target(), BookPull::kPulledDownY) << "pulled down wins over hovered";
}

TEST(BookPull, PictureFollowsThePull) {
    struct Case {
        double y;
        BookPull::Picture expected;
    };
    // Cover 200 px high when made; the shadow's ease is "Strong" (cubic) out: 1 - (1 - t)^3.
    const Case cases[] = {
        {0, {0, 0, 200, 0, 68, 200, 0}},
        {10, {20, 40, 190, 0.5, 68, 190, 0.5 * 0.875}},
        {20, {40, 80, 180, 1, 68, 180, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        BookPull pull;
        pull.m_nY = c.y;
        const BookPull::Picture p = pull.picture(200);
        EXPECT_DOUBLE_EQ(p.bookY, c.expected.bookY);
        EXPECT_DOUBLE_EQ(p.topImgHeight, c.expected.topImgHeight);
        EXPECT_DOUBLE_EQ(p.coverHeight, c.expected.coverHeight);
        EXPECT_DOUBLE_EQ(p.sideShadAlpha, c.expected.sideShadAlpha);
        EXPECT_DOUBLE_EQ(p.sideShadX, c.expected.sideShadX);
        EXPECT_DOUBLE_EQ(p.sideShadHeight, c.expected.sideShadHeight);
        EXPECT_DOUBLE_EQ(p.shadwAlpha, c.expected.shadwAlpha);
    }
}

} // namespace
