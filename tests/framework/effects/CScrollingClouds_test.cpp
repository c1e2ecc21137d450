/*
 * Tests for the scrolling-cloud controller, which starts with one cloud, updates once a frame from
 * the main timer, and every 131st update takes an even chance to add a cloud with a random image
 * digit and path, up to six. Each cloud tweens its clip along a straight line and is removed once
 * its tween finishes. The tests fix the random source to force or refuse new clouds, then check
 * positions, counts, the image chosen and the destructor's stopping of tweens and the callback.
 */
#include "framework/effects/CScrollingCloud.h"
#include "framework/effects/CScrollingClouds.h"
#include "tests/framework/effects/TitleSkyTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ScrollingCloudsTest : public TitleSkyTest {
protected:
    void TearDown() override {
        if (clouds) clouds->destructor();
        clouds = nullptr;
        TitleSkyTest::TearDown();
    }
    void make() {
        clouds = flash::display::create<CScrollingClouds>();
        CG::root->addChild(clouds);
    }
    std::shared_ptr<CScrollingClouds> clouds;
};

TEST_F(ScrollingCloudsTest, StartsWithOneCloudThatDriftsInAStraightLineAndLeavesAfterItsTween) {
    fixRandom(0.9); // never a new cloud
    make();
    ASSERT_EQ(clouds->m_aClouds.size(), 1u);
    const auto cloud = clouds->m_aClouds.front();
    ASSERT_TRUE(cloud->m_pCloudMC);
    EXPECT_EQ(cloud->m_pCloudMC, cloud->getChildAt(0));
    EXPECT_EQ(cloud->parent(), clouds.get());
    // The first cloud runs from (730, 33) to (1251, 93) over 50 seconds at 60 frames a second.
    EXPECT_DOUBLE_EQ(cloud->m_pCloudMC->x(), 730);
    EXPECT_DOUBLE_EQ(cloud->m_pCloudMC->y(), 33);

    frames(25 * 60); // half its 50 seconds
    // Halfway in time means halfway in position, within 3 px in x and 1 px in y.
    EXPECT_NEAR(cloud->m_pCloudMC->x(), 730 + (1251 - 730) / 2.0, 3);
    EXPECT_NEAR(cloud->m_pCloudMC->y(), 33 + (93 - 33) / 2.0, 1);
    EXPECT_FALSE(cloud->m_bFinished);

    // Just past the tween's end, the cloud is either flagged finished or already removed.
    frames(25 * 60 + 2);
    EXPECT_TRUE(cloud->m_bFinished || clouds->m_aClouds.empty());
    frames(2);
    EXPECT_TRUE(clouds->m_aClouds.empty());
    EXPECT_EQ(clouds->numChildren(), 0);
    // The clip may already be released. If it is kept, it must sit at the end x.
    EXPECT_DOUBLE_EQ(cloud->m_pCloudMC ? cloud->m_pCloudMC->x() : 1251, 1251);
}

TEST_F(ScrollingCloudsTest, AnEvenChanceEvery131FramesAndNeverASeventhCloud) {
    fixRandom(0); // every chance taken: image 0, d = -30, 50 seconds
    make();
    std::size_t most = 0;
    int firstNew = -1;
    for (int f = 1; f <= 1500; ++f) {
        frame();
        if (firstNew < 0 && clouds->m_aClouds.size() == 2) {
            firstNew = f;
            const auto& added = *clouds->m_aClouds.back();
            ASSERT_TRUE(added.m_pCloudMC);
            // With every random value 0, the added cloud starts at (420, -45).
            EXPECT_DOUBLE_EQ(added.m_pCloudMC->x(), 420);
            EXPECT_DOUBLE_EQ(added.m_pCloudMC->y(), -45);
        }
        ASSERT_LE(clouds->m_aClouds.size(), 6u) << "frame " << f;
        most = std::max(most, clouds->m_aClouds.size());
    }
    EXPECT_EQ(most, 6u);
    // The counter first reaches 131 around frame 132, and with random 0 that first chance is
    // taken.
    EXPECT_NEAR(firstNew, 132, 2);
    EXPECT_EQ(clouds->numChildren(), 6);
}

TEST_F(ScrollingCloudsTest, TheCloudImageNameCarriesTheRandomDigit) {
    make();
    for (int n = 0; n < 4; ++n) {
        // floor(0.3 x 2) = 0 takes the chance; then n = floor(r x 4).
        const double values[] = {0.3, (n + 0.5) / 4, 0.5, 0.5};
        int i = 0;
        corecode::UniformRandom::setSource([&] { return values[std::min(i++, 3)]; });
        // Setting the counter to 131 makes this update a chance update.
        clouds->m_updateCount = 131;
        const std::size_t before = clouds->m_aClouds.size();
        clouds->update();
        ASSERT_EQ(clouds->m_aClouds.size(), before + 1);
        const auto expected = CG::assetLoader->getMovieClip("assets:CCloud_" + std::to_string(n));
        ASSERT_TRUE(clouds->m_aClouds.back()->m_pCloudMC);
        // The width is compared with the library clip `CCloud_n` to confirm which image was used.
        EXPECT_EQ(clouds->m_aClouds.back()->m_pCloudMC->width(), expected->width());
        // d = floor(0.5 x 110 - 30) = 25: from y 10 to y 118, over 53 seconds.
        EXPECT_DOUBLE_EQ(clouds->m_aClouds.back()->m_pCloudMC->y(), 10);
    }
    // The random value is set back to 0.9 so later frames add no cloud.
    fixRandom(0.9);
}

TEST_F(ScrollingCloudsTest, TheDestructorStopsEveryTweenAndTheCallbackOnce) {
    fixRandom(0);
    make();
    frames(300);
    ASSERT_GE(clouds->m_aClouds.size(), 2u);
    // Copies of the cloud pointers are kept because the destructor empties the controller's list.
    std::vector<std::shared_ptr<CScrollingCloud>> kept = clouds->m_aClouds;
    traces.clear();
    clouds->destructor();
    clouds->destructor();
    EXPECT_EQ(
        std::ranges::count_if(
            traces, [](const std::string& l) { return l.find("scrolling clouds destructor") != std::string::npos; }),
        1);
    EXPECT_TRUE(clouds->m_aClouds.empty());
    std::vector<double> xs;
    for (const auto& c : kept) xs.push_back(c->m_pCloudMC->x());
    frames(120);
    // Regression: the clouds' tweens kept moving them after their controller was gone.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->m_pCloudMC->x(), xs[i]);
    EXPECT_EQ(std::ranges::count(corecode::CMainTimer::callbackNames(), "CScrollingClouds"), 0);
}

TEST_F(ScrollingCloudsTest, ACloudWithoutItsImageIsRemovedInsteadOfTakingAPlaceForGood) {
    make();
    fixRandom(0.9);
    // An image name the library lacks makes a cloud with no clip to tween.
    clouds->addCloud(0, 0, 10, 10, "CCloud_missing", 50);
    ASSERT_EQ(clouds->m_aClouds.size(), 2u);
    // Regression: an image-less cloud's tween never ended, so it counted towards the six for good.
    EXPECT_TRUE(clouds->m_aClouds.back()->m_bFinished);
    // One update removes the finished image-less cloud, leaving only the starting one.
    clouds->update();
    EXPECT_EQ(clouds->m_aClouds.size(), 1u);
}

} // namespace
