/*
 * Builds demo data from area tables with the generator, boots the game on that data, and checks
 * that the game's timeline has each table's frames, labels, per-frame children, nested symbols and
 * bitmaps. A second test hands the generator faulty tables one at a time and expects it to fail
 * and report why. sceneArea() supplies the well-formed table and is also the base of the
 * duplicate-name case, so a change to it affects both tests.
 */
#include "engine/app/CG.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/support/GameHarness.h"
#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/DemoDataGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::GameHarness;

// An area table with what later scenes need: frames, labels, children on some frames only,
// nested children, another exported symbol placed by name and a clip showing a bitmap.
demodata::AreaData sceneArea() {
    demodata::AreaData a;
    a.name = "test";
    a.assets.bitmaps = {{"Cdust_map_test", 128, 72, demodata::Pattern::DustMap, 0xFFFFFFFF}};
    // By what the first test checks, door_link is present only on frame 1, drawer on the "open"
    // frame and glow on both. The drawer holds CKnob_mc, placed by its exported name, and glow
    // shows the bitmap above.
    a.assets.clips = {
        demodata::clip("CKnob_mc", {-20, -20, 40, 40}),
        demodata::clip("CTest_scene_mc", {0, 0, 1363, 768})
            .withFrames(3)
            .label(2, "open")
            .label(3, "cbEnd")
            .child("door_link", demodata::clip("door", {0, 0, 200, 300}), 100, 200, 1, 1)
            .child("drawer", demodata::clip("drawer", {0, 0, 300, 100}).childSymbol("knob", "CKnob_mc", 150, 50), 500,
                   400, 2)
            .child("glow", demodata::clip("glow", {0, 0, 64, 64}).showing("Cdust_map_test"), 20, 20),
    };
    return a;
}

// Unnamed children are skipped, so the result lists named children in display-list order, e.g.
// {"door_link", "glow"} on frame 1.
std::vector<std::string> childNames(const flash::display::DisplayObjectContainer& c) {
    std::vector<std::string> names;
    for (int i = 0; i < c.numChildren(); ++i)
        if (const auto child = c.getChildAt(i); child && !child->name().empty()) names.push_back(child->name());
    return names;
}

TEST(DemoSymbolTables, FramesLabelsAndChildrenOfATablePlayInTheGamesTimeline) {
    const std::filesystem::path data = GameHarness::scratchFolder("tables");
    demodata::DemoDataGenerator::Options options;
    options.output = data;
    options.videos = false;
    // The engine and framework areas are generated into the same folder as the test area, and the
    // harness then boots from that folder.
    demodata::DemoDataGenerator generator(options, {demodata::engineArea(), demodata::frameworkArea(), sceneArea()});
    ASSERT_TRUE(generator.run()) << ::testing::PrintToString(generator.messages());

    GameHarness::Options gameOptions;
    gameOptions.dataFolder = data;
    GameHarness game(gameOptions);
    ASSERT_TRUE(game.boot());
    const auto scene = CG::assetLoader->getMovieClip("assets:CTest_scene_mc");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->totalFrames(), 3);
    ASSERT_NE(scene->currentLabels(), nullptr);
    // Two labels are expected, "open" at 2 and "cbEnd" at 3, and index 0 is "open", so the list is
    // read in frame order.
    ASSERT_EQ(scene->currentLabels()->size(), 2u);
    EXPECT_EQ((*scene->currentLabels())[0].name, "open");
    EXPECT_EQ((*scene->currentLabels())[0].frame, 2);
    EXPECT_EQ(childNames(*scene), (std::vector<std::string>{"door_link", "glow"}));

    // Going to the label moves to frame 2, where door_link is gone and drawer has appeared; glow
    // stays.
    scene->gotoAndStop("open");
    EXPECT_EQ(childNames(*scene), (std::vector<std::string>{"drawer", "glow"}));
    const auto drawer =
        std::dynamic_pointer_cast<flash::display::DisplayObjectContainer>(scene->getChildByName("drawer"));
    ASSERT_NE(drawer, nullptr);
    EXPECT_NE(drawer->getChildByName("knob"), nullptr);
    // This is the x given at placement (500, 400), so the position survives generation and
    // loading.
    EXPECT_DOUBLE_EQ(drawer->x(), 500);

    EXPECT_NE(CG::assetLoader->getBitmapData("assets:Cdust_map_test"), nullptr);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

TEST(DemoSymbolTables, ATableMistakeStopsTheGeneratorWithItsReason) {
    struct Case {
        const char* what;
        demodata::AreaData area;
        const char* message;
    };
    demodata::AreaData twice = sceneArea();
    // This clip reuses the name CKnob_mc, which sceneArea() already defines.
    twice.assets.clips.push_back(demodata::clip("CKnob_mc", {0, 0, 10, 10}));
    demodata::AreaData unknownSymbol;
    unknownSymbol.name = "test";
    unknownSymbol.assets.clips = {demodata::clip("CA_mc", {0, 0, 10, 10}).childSymbol("b", "CNowhere_mc", 0, 0)};
    demodata::AreaData selfPlacing;
    selfPlacing.name = "test";
    selfPlacing.assets.clips = {demodata::clip("CLoop_mc", {0, 0, 10, 10}).childSymbol("again", "CLoop_mc", 0, 0)};
    demodata::AreaData badLabel;
    badLabel.name = "test";
    badLabel.assets.clips = {demodata::clip("CA_mc", {0, 0, 10, 10}).withFrames(2).label(3, "late")};
    demodata::AreaData silentMusic;
    silentMusic.name = "test";
    // The music names nowhere.ogg, which no area makes, so the generator refuses the scene; its
    // message gives the path under Music/.
    silentMusic.musicScenes = {{"Test_scene", {{"nowhere.ogg", {}}}, {}}};
    demodata::AreaData hintTwice;
    hintTwice.name = "test";
    // Both hints use number 1.
    hintTwice.hints = {{1, "a", ""}, {1, "b", ""}};

    const std::vector<Case> cases = {
        {"a name used twice", twice, "CKnob_mc of area test is already defined"},
        {"an unknown placed symbol", unknownSymbol, "CA_mc.b places CNowhere_mc"},
        {"a clip placing itself", selfPlacing, "CLoop_mc contains itself"},
        {"a label past the last frame", badLabel, "CA_mc has a label outside its frames"},
        {"music without its file", silentMusic, "plays Music/nowhere.ogg, which no area makes"},
        {"a hint number given twice", hintTwice, "hint 1 is out of range or given twice"},
    };
    for (const Case& c : cases) {
        demodata::DemoDataGenerator::Options options;
        options.output = GameHarness::scratchFolder("mistake");
        options.videos = false;
        // Only the engine area goes with each case, so the case's own area is the only source of
        // the expected mistake. Each message is matched as a substring of all printed messages.
        demodata::DemoDataGenerator generator(options, {demodata::engineArea(), c.area});
        EXPECT_FALSE(generator.run()) << c.what;
        const std::string all = ::testing::PrintToString(generator.messages());
        EXPECT_NE(all.find(c.message), std::string::npos) << c.what << ": " << all;
    }
}

} // namespace
