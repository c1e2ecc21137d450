// Every registered location scene plays on the demo data, and every link names a scene.
#include "engine/app/CG.h"
#include "framework/CSceneManager.h"
#include "framework/kit/Actions.h"
#include "locations/LocationsStartup.h"
#include "platform/app/Application.h"
#include "platform/flash/display/BitmapData.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

using testsupport::GameHarness;

// Keeps the demo data's symbol tables and the location tables from drifting apart.
TEST(LocationsStartup, EverySceneOfTheLayerPlaysOnTheDemoDataWithoutAWarning) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    for (const std::string& scene : locations::registeredScenes()) {
        SCOPED_TRACE(scene);
        EXPECT_TRUE(CSceneManager::isSceneClass(scene));
        const std::size_t before = game.warnings().size();
        ASSERT_TRUE(game.gotoScene(scene));
        game.runFor(1000);
        const auto warnings = game.warnings();
        EXPECT_EQ(warnings.size(), before) << ::testing::PrintToString(
            std::vector<std::string>(warnings.begin() + static_cast<long>(before), warnings.end()));
        // The scene is drawn: the middle of the game area, above the GUI bar, is not one flat
        // colour (a scene clip that is missing or empty leaves it so).
        const flash::display::BitmapData* frame = game.application().renderFrame();
        ASSERT_NE(frame, nullptr);
        std::set<std::uint32_t> colours;
        for (int y = frame->height() / 20; y < frame->height() * 4 / 5; y += 13)
            for (int x = frame->width() / 4; x < frame->width() * 3 / 4; x += 17)
                colours.insert(frame->getPixel(x, y) & 0xFFFFFFu);
        EXPECT_GT(colours.size(), 2u);
        game.keepScreenshot(scene);
    }
}

TEST(LocationsStartup, EveryLinkNamesARegisteredScene) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Building each scene once reads every table it has, so every target is on record.
    for (const std::string& scene : locations::registeredScenes()) ASSERT_TRUE(game.gotoScene(scene));
    ASSERT_FALSE(kit::sceneTargets().empty());
    for (const std::string& target : kit::sceneTargets())
        EXPECT_TRUE(CSceneManager::isSceneClass(target)) << target << " is not a registered scene";
}
