// The GUI bar on the demo data: an item picked up in the demo room goes into the inventory, stays
// there across a restart, and can be used on a hotspot.
#include "DemoLocation.h"

#include "framework/CBacklink.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"
#include "framework/gui/CInventoryItem.h"
#include "platform/app/Application.h"
#include "platform/flash/display/BitmapData.h"
#include "tests/support/GameHarness.h"
#include "tools/demo-data/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace {

using testsupport::GameHarness;

int brightness(uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }

TEST(GuiBar, APickedUpItemIsNamedShownKeptAcrossARestartAndUsedOnAHotspot) {
    std::filesystem::path storage;
    {
        GameHarness game;
        demoscene::registerDemoLocations();
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
        EXPECT_TRUE(CG::gui->m_pGuiClip->visible());
        game.click("scene/demo_hammer");
        EXPECT_EQ(game.captionText(), "You found hammer.");
        EXPECT_EQ(game.captionAlpha(), 1);
        EXPECT_EQ(game.inventoryItems(), std::vector<std::string>{"hammer"});
        const auto tile = CG::gui->m_pInventory->m_aItems.at(0)->m_pItemMC;
        EXPECT_TRUE(tile->isOnStage());
        EXPECT_TRUE(tile->visibleInTree());
        EXPECT_FALSE(game.clip("scene/demo_hammer")->visible());
        game.runFor(100);
        EXPECT_NE(std::find(game.soundsPlayed().begin(), game.soundsPlayed().end(), "find_item"),
                  game.soundsPlayed().end());
        storage = game.storageFolder();
    }

    GameHarness::Options options;
    options.storageFolder = storage;
    GameHarness game(options);
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    EXPECT_EQ(game.inventoryItems(), std::vector<std::string>{"hammer"});
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    EXPECT_FALSE(game.clip("scene/demo_hammer")->visible());

    game.clickInventorySlot(0);
    EXPECT_EQ(game.selectedItem(), "hammer");
    game.click("scene/lock_link");
    EXPECT_EQ(demoscene::CDemoRoom_scene::drops, std::vector<std::string>{"hammer"});
    EXPECT_EQ(game.selectedItem(), std::nullopt);
    EXPECT_EQ(game.inventoryItems(), std::vector<std::string>{"hammer"});

    // The harness's own drop still works with the real inventory in place.
    game.dropItem("hammer", "scene/lock_link");
    EXPECT_EQ(demoscene::CDemoRoom_scene::drops, (std::vector<std::string>{"hammer", "hammer"}));
    // The one warning is the saved list's empty piece after its last ":", refused at load.
    ASSERT_EQ(game.warnings().size(), 1u);
    EXPECT_NE(game.warnings()[0].find("cannot add  to inventory. Does not exist."), std::string::npos);
}

TEST(GuiBar, TheBackButtonShowsOnlyWhereItLeadsSomewhereAndLeadsThere) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    EXPECT_FALSE(game.clip("gui/btn_back_bg")->visible());
    ASSERT_TRUE(game.gotoScene("CDemoCloseup_scene"));
    EXPECT_TRUE(game.clip("gui/btn_back_bg")->visible());
    game.click("gui/backlink");
    for (int i = 0; i < 120 && game.currentScene() != "CDemoRoom_scene"; ++i) game.runFrames(1);
    EXPECT_EQ(game.currentScene(), "CDemoRoom_scene");
}

TEST(GuiBar, TheBarWithThreeItemsAndOneSelectedOnScreen) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    game.runFor(4500); // the room's caption has gone
    for (const char* item : {"hammer", "bureauKey", "wateringCanF"}) CG::gui->m_pInventory->addItem(item);
    game.clickInventorySlot(1);
    ASSERT_EQ(game.selectedItem(), "bureauKey");
    game.runFrames(1);
    const flash::display::BitmapData* frame = game.application().renderFrame();
    ASSERT_NE(frame, nullptr);
    game.keepScreenshot("gui-bar-three-items");

    // The tiles sit 91 px apart on the bar (the bar's inventory starts at stage x 181.5).
    const auto colourOf = [](const char* item) {
        return demodata::PlaceholderArt::colorFor(std::string(item) + "_item") & 0xFFFFFF;
    };
    EXPECT_EQ(frame->getPixel(181 - 30, 718 - 30), colourOf("hammer"));
    EXPECT_EQ(frame->getPixel(181 + 2 * 91 - 30, 718 - 30), colourOf("wateringCanF"));
    // The selected tile wears the highlight's gold frame; the others do not.
    EXPECT_EQ(frame->getPixel(181 + 91 - 42, 718), 0xFFD060u);
    EXPECT_NE(frame->getPixel(181 - 42, 718), 0xFFD060u);
    EXPECT_NE(frame->getPixel(181 + 2 * 91 - 42, 718), 0xFFD060u);
    // Its name, light text on the dark plate above the bar.
    int text = 0;
    for (int x = 500; x < 860; ++x)
        for (int y = 618; y < 660; ++y)
            if (brightness(frame->getPixel(x, y)) > 500) ++text;
    EXPECT_GT(text, 50);
}

} // namespace
