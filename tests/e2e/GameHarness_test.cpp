#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::GameHarness;

// A hotspot made of a demo library clip, on the scene layer, that records what reaches it.
struct RecordingHotspot {
    std::vector<corecode::SelectedItem> presses;

    RecordingHotspot(const std::string& name, double x, double y) {
        auto clip = CG::assetLoader->getMovieClip("assets:hint_cellar_door");
        EXPECT_NE(clip, nullptr);
        if (!clip) return;
        clip->set_name(name);
        clip->set_x(x);
        clip->set_y(y);
        CG::layers->addChildToLayer(clip, "scene");
        CG::mouse->registerMDownListener(clip, [this](const corecode::SelectedItem& item) { presses.push_back(item); });
    }
};

TEST(GameHarness, AClickAndADroppedItemReachTheHotspotFoundByItsPath) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    RecordingHotspot door("door_link", 300, 200);
    RecordingHotspot other("window_link", 900, 200);
    game.runFrames(1);

    game.click("scene/door_link");
    game.dropItem("screwdriver", "scene/door_link");
    // The window was never pressed, and nothing stays selected after the drop.
    game.click("scene/door_link");
    EXPECT_EQ(door.presses, (std::vector<corecode::SelectedItem>{std::nullopt, "screwdriver", std::nullopt}));
    EXPECT_TRUE(other.presses.empty());
}

TEST(GameHarness, AClipThatDoesNotExistFailsTheTestAndNamesWhatIsThere) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    RecordingHotspot door("door_link", 300, 200);
    EXPECT_NONFATAL_FAILURE(game.click("scene/door_link/keyhole_link"), "\"scene/door_link\" has no such child");
    EXPECT_NONFATAL_FAILURE(game.click("stage/door_link"), "there is no layer \"stage\"");
    EXPECT_TRUE(door.presses.empty());
}

TEST(GameHarness, ASecondGameStartsCleanOnTheSavesOfTheFirst) {
    std::filesystem::path storage;
    {
        GameHarness first;
        ASSERT_TRUE(first.boot());
        first.runFrames(3);
        storage = first.storageFolder();
        RecordingHotspot leftOver("door_link", 300, 200);
    }
    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness second(options);
    ASSERT_TRUE(second.boot());
    second.runFrames(3);
    // No clip, layer or listener of the first game survives into the second.
    EXPECT_EQ(second.find("scene/door_link"), nullptr);
    EXPECT_EQ(second.layerNames().size(), 13u);
    EXPECT_EQ(second.saveFiles().count("dummy.sol"), 1u);
    EXPECT_EQ(second.warnings(), std::vector<std::string>{});
}

} // namespace
