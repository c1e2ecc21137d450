// Every registered location scene plays on the demo data, and every link names a scene.
#include "engine/app/CG.h"
#include "framework/CSceneManager.h"
#include "framework/kit/Actions.h"
#include "locations/LocationsStartup.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using testsupport::GameHarness;

namespace {
bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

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
        const std::string png = game.screenshot(scene);
        ASSERT_FALSE(png.empty());
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
    }
}

TEST(LocationsStartup, EveryLinkNamesARegisteredSceneOrOneStillToBeBuilt) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // Building each scene once reads every table it has, so every target is on record.
    for (const std::string& scene : locations::registeredScenes()) ASSERT_TRUE(game.gotoScene(scene));
    ASSERT_FALSE(kit::sceneTargets().empty());
    for (const std::string& target : kit::sceneTargets())
        EXPECT_TRUE(CSceneManager::isSceneClass(target) || listed(locations::scenesStillToBuild(), target))
            << target << " is neither a registered scene nor on the list of scenes still to be built";
    // The list only names what is missing, and shrinks as scenes arrive.
    for (const std::string& name : locations::scenesStillToBuild())
        EXPECT_FALSE(CSceneManager::isSceneClass(name)) << name << " is built now: take it off the list";
}
