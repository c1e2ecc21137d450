// The title built while the publisher's logo shows, on the demo data through the real start-up:
// it is ready before the logo ends, the change to it shows the same pictures as a title built at
// the swap, nothing of it runs or takes a press while the logo still shows, and a preparation the
// title never takes goes with it.
#include "framework/CSceneManager.h"
#include "framework/frontend/CTitlePreparation.h"
#include "framework/frontend/CTitleText.h"
#include "framework/frontend/CTitle_scene.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using testsupport::GameHarness;
using Stage = CTitlePreparation::Stage;

std::uint64_t digest(const std::vector<std::uint32_t>& pixels) {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::uint32_t p : pixels) h = (h ^ p) * 1099511628211ull;
    return h;
}

struct Arrival {
    std::vector<std::uint64_t> frames;  // every frame from the logo's third second to the title's second
    std::vector<std::uint32_t> settled; // the last of them
    Stage stageBeforeSwap = Stage::Idle;
};

// Boots to the splash and plays every frame, drawn as the window draws it, until the title has
// shown for a second.
Arrival arrive(bool prepare) {
    CTitlePreparation::setEnabled(prepare);
    Arrival a;
    GameHarness game;
    if (!game.boot()) {
        ADD_FAILURE() << "the game did not boot";
        return a;
    }
    int sinceTitle = -1;
    for (int i = 0; i < 600 && sinceTitle < 60; ++i) {
        game.runFrames(1);
        if (game.currentScene() != "CTitle_scene") a.stageBeforeSwap = CTitlePreparation::stage();
        std::vector<std::uint32_t> pixels = game.framePixels();
        if (sinceTitle < 0 && game.currentScene() == "CTitle_scene") sinceTitle = 0;
        if (sinceTitle >= 0) ++sinceTitle;
        if (i >= 120) a.frames.push_back(digest(pixels));
        a.settled = std::move(pixels);
    }
    EXPECT_EQ(game.currentScene(), "CTitle_scene");
    CTitlePreparation::setEnabled(true);
    return a;
}

TEST(TitleArrival, TheTitleBuiltWhileTheLogoShowsArrivesLookingAsIfBuiltAtTheSwap) {
    const Arrival atSwap = arrive(false);
    const Arrival ahead = arrive(true);
    EXPECT_EQ(atSwap.stageBeforeSwap, Stage::Idle);
    EXPECT_EQ(ahead.stageBeforeSwap, Stage::Ready);
    ASSERT_FALSE(ahead.settled.empty());
    ASSERT_EQ(ahead.settled.size(), atSwap.settled.size());
    // The still art, the glows, the clouds and the dust are the same pixels; the fog bands, which
    // move a fraction of a pixel a frame, are drawn from rasters made a frame earlier than at the
    // swap, so their soft pixels may differ by a few levels.
    std::size_t differing = 0;
    int largest = 0;
    for (std::size_t i = 0; i < ahead.settled.size(); ++i) {
        if (ahead.settled[i] == atSwap.settled[i]) continue;
        ++differing;
        for (int shift = 0; shift < 32; shift += 8)
            largest = std::max(
                largest, std::abs(int((ahead.settled[i] >> shift) & 0xFF) - int((atSwap.settled[i] >> shift) & 0xFF)));
    }
    EXPECT_LE(largest, 6) << differing << " pixels differ";
    EXPECT_LE(differing, ahead.settled.size() / 16) << "by at most " << largest;
    ASSERT_EQ(ahead.frames.size(), atSwap.frames.size());
    std::size_t firstDifferent = ahead.frames.size();
    for (std::size_t i = 0; i < ahead.frames.size() && firstDifferent == ahead.frames.size(); ++i)
        if (ahead.frames[i] != atSwap.frames[i]) firstDifferent = i;
    // Every frame while the logo shows and fades out is the same.
    EXPECT_GE(firstDifferent, ahead.frames.size() - 62) << "frame " << firstDifferent;
}

TEST(TitleArrival, NothingOfThePreparedTitleRunsOrTakesAPressWhileTheLogoShows) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CSplash_scene");
    game.runFor(1500);
    ASSERT_EQ(CTitlePreparation::stage(), Stage::Ready);
    // The title's per-frame callbacks wait for its showing.
    for (const std::string& name : corecode::CMainTimer::callbackNames()) {
        EXPECT_NE(name, "titleScene");
        EXPECT_NE(name, "CTitleTextEffect");
        EXPECT_NE(name, "CRollingFogEffect");
    }
    // A press skips the logo only: the title then arrives on its logo, waiting for its own press.
    game.clickAt(960, 540);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CTitle_scene");
    const auto title = std::dynamic_pointer_cast<CTitle_scene>(CG::scenes->m_CurrentScene);
    ASSERT_TRUE(title && title->m_pTitleText);
    EXPECT_EQ(title->m_pTitleText->m_pClip->currentFrame(), 1);
    EXPECT_EQ(CTitlePreparation::stage(), Stage::Idle);
    bool running = false;
    for (const std::string& name : corecode::CMainTimer::callbackNames()) running |= name == "titleScene";
    EXPECT_TRUE(running);
    game.runFrames(2);
    game.clickAt(960, 540);
    game.runFrames(2);
    EXPECT_EQ(title->m_pTitleText->m_pClip->currentFrame(), 2) << "the title's own press leads to its menu";
}

TEST(TitleArrival, APreparationTheTitleNeverTakesIsDropped) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.settleSceneChange();
    game.runFor(500);
    ASSERT_NE(CTitlePreparation::stage(), Stage::Idle);
    // The developer's way past the title: another scene follows the logo.
    ASSERT_TRUE(game.gotoScene("COptions_scene"));
    game.runFrames(2);
    EXPECT_EQ(CTitlePreparation::stage(), Stage::Idle);
    EXPECT_EQ(CTitlePreparation::take(), nullptr);
}

} // namespace
