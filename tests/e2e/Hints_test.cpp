// The hint button on the demo data: the next hint opens and closes, retiring hints moves on to
// the end of the 93-hint list, and a scene change closes an open hint.
#include "DemoLocation.h"

#include "engine/CLayerManager.h"
#include "engine/app/TextField.h"
#include "framework/dialogs/CHint.h"
#include "framework/dialogs/CHintData.h"
#include "framework/dialogs/CHintManager.h"
#include "framework/gui/CInventory.h"
#include "platform/app/Application.h"
#include "platform/flash/display/BitmapData.h"
#include "tests/support/GameHarness.h"
#include "tools/demo-data/XmlTables.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>

namespace {

using testsupport::GameHarness;

int brightness(uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }

bool blockerOnStage() { return CG::layers->getLayer("blocker")->numChildren() > 0; }

TEST(Hints, TheButtonShowsTheNextHintToTheEndOfTheListWithoutAHang) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    ASSERT_EQ(CG::hintManager->m_aHints.size(), static_cast<std::size_t>(demodata::XmlTables::HINT_COUNT));
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));

    game.click("gui/hint");
    EXPECT_EQ(game.openHint(), 1);
    EXPECT_TRUE(blockerOnStage());
    game.click("gui/hint"); // the blocker takes the press: the dialog closes
    EXPECT_EQ(game.openHint(), 0);
    EXPECT_FALSE(blockerOnStage());

    EXPECT_TRUE(CG::hintManager->setHintState(1));
    game.click("gui/hint");
    EXPECT_EQ(game.openHint(), 2);
    game.clickAt(20, 20); // outside the dialog
    EXPECT_EQ(game.openHint(), 0);

    for (int n = 1; n <= demodata::XmlTables::HINT_COUNT; ++n) CG::hintManager->setHintState(n);
    EXPECT_EQ(CG::hintManager->m_nNextHint, demodata::XmlTables::HINT_COUNT + 1);
    game.click("gui/hint");
    game.click("gui/hint");
    EXPECT_EQ(game.openHint(), 0);
    EXPECT_FALSE(blockerOnStage());
    EXPECT_TRUE(game.traced("trying to access too high or low in the array of hints"));
    game.runFrames(2);
    EXPECT_NE(game.saveFiles()["quillane_save.sol"].find("currentHint"), std::string::npos);
}

TEST(Hints, ASceneChangeWithAHintOpenClosesItAndItsBlocker) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    game.click("gui/hint");
    ASSERT_EQ(game.openHint(), 1);
    ASSERT_TRUE(game.gotoScene("CDemoCloseup_scene"));
    EXPECT_EQ(game.openHint(), 0);
    EXPECT_FALSE(blockerOnStage());
    EXPECT_EQ(CG::layers->getLayer("dialogs")->numChildren(), 0);
    // Presses reach the new scene again: the inventory bar still selects.
    CG::gui->m_pInventory->addItem("hammer");
    game.clickInventorySlot(0);
    EXPECT_EQ(game.selectedItem(), "hammer");
}

TEST(Hints, TheHintDialogWithAPictureOnScreen) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    game.runFor(4500);            // the room's caption has gone
    for (const int n : {4, 10}) { // a wide picture and a tall one
        SCOPED_TRACE(n);
        CG::hintManager->m_nNextHint = n;
        game.click("gui/hint");
        ASSERT_EQ(game.openHint(), n);
        const auto dlg = CG::hintManager->m_pCurrentHint;
        ASSERT_NE(dlg->m_pImage, nullptr);
        game.runFrames(1);
        const flash::display::BitmapData* frame = game.application().renderFrame();
        ASSERT_NE(frame, nullptr);
        game.keepScreenshot("hint-" + std::to_string(n));

        // The whole dialog lies on the screen, and everything in it lies inside it.
        const auto bounds = dlg->m_pClip->getBounds(nullptr);
        const flash::geom::Point topLeft = dlg->m_pClip->localToGlobal({0, 0});
        EXPECT_GE(topLeft.x, 0);
        EXPECT_GE(topLeft.y, 0);
        EXPECT_LE(topLeft.x + bounds.width, 1363);
        EXPECT_LE(topLeft.y + bounds.height, 768);
        for (const auto& part : {std::static_pointer_cast<flash::display::DisplayObject>(dlg->m_tfHeader),
                                 std::static_pointer_cast<flash::display::DisplayObject>(dlg->m_tfText),
                                 std::static_pointer_cast<flash::display::DisplayObject>(dlg->m_pImage)}) {
            const auto r = part->getBounds(dlg->m_pClip.get());
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.width, 800);
            EXPECT_LE(r.y + r.height, 450);
        }
        // The scene around the dialog is dimmed only faintly; the header's light text shows.
        int text = 0;
        for (int x = 0; x < 800; ++x)
            for (int y = 10; y < 60; ++y)
                if (brightness(frame->getPixel(static_cast<int>(topLeft.x) + x, static_cast<int>(topLeft.y) + y)) > 500)
                    ++text;
        EXPECT_GT(text, 50);
        game.click("gui/hint");
        EXPECT_EQ(game.openHint(), 0);
    }
}

// Each of the demo's hints is a step of its own (no filler, no text given twice), and each text,
// with or without its picture, lies whole inside the dialog that shows it.
TEST(Hints, EveryDemoHintIsAStepOfItsOwnThatFitsItsDialog) {
    GameHarness game;
    demoscene::registerDemoLocations();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CDemoRoom_scene"));
    std::set<std::string> texts;
    for (int n = 1; n <= demodata::XmlTables::HINT_COUNT; ++n) {
        SCOPED_TRACE(n);
        const auto data = CG::hintManager->getHint(n);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->m_szHintText.find("demo walkthrough"), std::string::npos) << data->m_szHintText;
        EXPECT_TRUE(texts.insert(data->m_szHintText).second) << "given twice: " << data->m_szHintText;

        CG::hintManager->m_nNextHint = n;
        game.click("gui/hint");
        ASSERT_EQ(game.openHint(), n);
        const auto dlg = CG::hintManager->m_pCurrentHint;
        const auto dialog = dlg->m_pClip->getBounds(dlg->m_pClip.get());
        const auto text = dlg->m_tfText->getBounds(dlg->m_pClip.get());
        EXPECT_GE(text.y, 0);
        EXPECT_LE(text.y + text.height, dialog.y + dialog.height) << data->m_szHintText;
        EXPECT_LE(text.x + text.width, dialog.x + dialog.width) << data->m_szHintText;
        game.click("gui/hint");
        ASSERT_EQ(game.openHint(), 0);
    }
}

} // namespace
