// The developer console on the real game: absent in a normal run; with the console switch on,
// commands typed at the keyboard move between scenes, set saved frames and progress values,
// answer clearly for names that do not exist, and skip a puzzle.
#include "DemoLocation.h"

#include "engine/CFunctions.h"
#include "engine/CLayerManager.h"
#include "engine/CMainTimer.h"
#include "engine/app/TextField.h"
#include "engine/devtools/CCommandLine.h"
#include "engine/devtools/CCommander.h"
#include "engine/devtools/Console.h"
#include "engine/devtools/FPSMonitor.h"
#include "engine/devtools/MemoryMoniter.h"
#include "framework/CProgress.h"
#include "platform/app/Application.h"
#include "platform/app/InputEvent.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/flash/display/BitmapData.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using testsupport::GameHarness;
using Kind = platform::app::InputEvent::Kind;

// The demo data with the console switch on.
GameHarness::Options consoleOn() {
    GameHarness::Options options;
    options.developerConsole = true;
    return options;
}

// The demo scenes also under two names the console's scene list knows.
void registerScenes() {
    demoscene::registerDemoLocations();
    CClassDefs::addClassList([] {
        CSceneManager::registerSceneClass<demoscene::CDemoRoom_scene>("CCellar_scene");
        CSceneManager::registerSceneClass<demoscene::CDemoCloseup_scene>("CTitle_scene");
    });
}

class Keyboard {
public:
    explicit Keyboard(GameHarness& game) : m_game(game) {}
    void key(unsigned code, unsigned ch = 0) {
        m_game.backend().pushInput(platform::app::InputEvent::key(Kind::KeyDown, code, ch, false));
        m_game.backend().pushInput(platform::app::InputEvent::key(Kind::KeyUp, code, ch, false));
        m_game.runFrames(1);
    }
    void toggleConsole() { key(192, 96); }
    // The line typed as text, then Enter; the frames until a scene change it started is over.
    void enter(const std::string& line) {
        m_game.backend().pushInput(platform::app::InputEvent::textInput(line));
        m_game.runFrames(1);
        key(CCommandLine::KEY_ENTER, 13);
        m_game.settleSceneChange();
    }
    // The newest line the console shows.
    static std::string answer() { return CG::console->m_LinesOfText.at(0); }
    static bool shown(const std::string& line) {
        const auto& lines = CG::console->m_LinesOfText;
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

private:
    GameHarness& m_game;
};

TEST(DeveloperConsole, ANormalRunHasNoConsoleChooserOrMonitors) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.runFrames(2);
    EXPECT_EQ(CG::console, nullptr);
    EXPECT_EQ(CG::commander, nullptr);
    EXPECT_EQ(CG::fps, nullptr);
    EXPECT_EQ(CG::memory, nullptr);
    EXPECT_EQ(CG::layers->getLayer("console")->numChildren(), 0);
    // The grave accent does nothing then.
    Keyboard(game).toggleConsole();
    EXPECT_EQ(CG::layers->getLayer("console")->numChildren(), 0);
}

TEST(DeveloperConsole, TypedCommandsDriveTheGameAndAnswerClearlyForUnknownNames) {
    GameHarness game(consoleOn());
    registerScenes();
    ASSERT_TRUE(game.boot());
    ASSERT_NE(CG::console, nullptr);
    ASSERT_NE(CG::commander, nullptr);
    Keyboard keyboard(game);
    keyboard.toggleConsole();
    ASSERT_TRUE(CG::console->m_bEnabled);

    // The boot's own change onto the splash ends first.
    game.settleSceneChange();
    const std::string before = game.currentScene();
    keyboard.enter("gotoScene CDemoRoom_scene");
    EXPECT_EQ(Keyboard::answer(), "CDemoRoom_scene is not a scene");
    EXPECT_EQ(game.currentScene(), before) << "a refused name changes no scene";
    keyboard.enter("gotoScene CCellar_scene");
    EXPECT_EQ(game.currentScene(), "CCellar_scene");

    keyboard.enter("setFrame FS_demoChest 3");
    EXPECT_EQ(game.progressFrame("FS_demoChest"), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<flash::display::MovieClip>(game.find("scene/FS_demoChest"))->currentFrame(), 3);
    keyboard.enter("setFrame FS_nothing 2");
    EXPECT_EQ(Keyboard::answer(), "FS_nothing is not a save frame object");
    keyboard.enter("setFrame");
    EXPECT_TRUE(Keyboard::shown("FS_demoChest frame: 3"));

    keyboard.enter("setVal cellar_door 2");
    EXPECT_EQ(game.progressNumber("cellar_door"), 2);
    keyboard.enter("getVal cellar_door");
    EXPECT_EQ(Keyboard::answer(), "cellar_door value: 2");
    keyboard.enter("getVal cellar_dor");
    EXPECT_EQ(Keyboard::answer(), "cellar_dor is not a progress value");
    keyboard.enter("getVal demoRoom_first");
    EXPECT_EQ(Keyboard::answer(), "demoRoom_first value: true");

    keyboard.enter("addToInventory spoon");
    EXPECT_EQ(Keyboard::answer(), "spoon is not an item");
    keyboard.enter("addToInventory hammer");
    EXPECT_EQ(game.inventoryItems(), std::vector<std::string>{"hammer"});
    EXPECT_TRUE(game.progressFlag("hammer_collected"));
    keyboard.enter("removeFromInventory spoon");
    EXPECT_EQ(Keyboard::answer(), "spoon is not in the inventory");
    keyboard.enter("removeFromInventory hammer");
    EXPECT_TRUE(game.inventoryItems().empty());
    keyboard.enter("addToInventory all");
    const std::size_t all = game.inventoryItems().size();
    EXPECT_GT(all, 1u);
    keyboard.enter("removeFromInventory");
    EXPECT_TRUE(Keyboard::shown("hammer"));
    keyboard.enter("removeFromInventory all");
    EXPECT_TRUE(game.inventoryItems().empty());
    keyboard.enter("listMovieclips");
    EXPECT_TRUE(Keyboard::shown("FS_demoChest"));
    EXPECT_TRUE(Keyboard::shown("closeup_link"));
    keyboard.enter("frobnicate now");
    EXPECT_EQ(Keyboard::answer(), "Not a valid command");
    keyboard.enter("listTimerCBs");
    EXPECT_TRUE(Keyboard::shown("CMainTimer Callbacks Loaded: " +
                                std::to_string(corecode::CMainTimer::callbackNames().size())));
    EXPECT_TRUE(game.traced("You: listTimerCBs"));
}

TEST(DeveloperConsole, APuzzleSkipRunsOnceSetsItsKeysAndIsDroppedAtASceneChange) {
    GameHarness game(consoleOn());
    registerScenes();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CCellar_scene"));
    Keyboard keyboard(game);
    keyboard.toggleConsole();
    // What a puzzle of this scene does at its start: give the console its skip.
    int skips = 0;
    const auto skip = [&skips] {
        ++skips;
        CProgress::SETBOOL("demoPuzzle_solved", true);
        CProgress::SETFRAME("FS_demoChest", 4);
    };
    CG::commander->m_commandList->setSkipCB(skip);
    keyboard.enter("skipPuzzle");
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(game.progressFlag("demoPuzzle_solved"));
    EXPECT_EQ(game.progressFrame("FS_demoChest"), 4);
    keyboard.enter("skipPuzzle");
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(Keyboard::answer(), "There is no puzzle to skip here");

    CG::commander->m_commandList->setSkipCB(skip);
    keyboard.enter("gotoScene CTitle_scene");
    EXPECT_EQ(game.currentScene(), "CTitle_scene");
    EXPECT_EQ(CG::commander->m_commandList->m_cbSkip, nullptr);
    keyboard.enter("skipPuzzle");
    EXPECT_EQ(skips, 1);
}

TEST(DeveloperConsole, ClearSaveEmptiesTheProgressAndGoesToTheTitle) {
    GameHarness game(consoleOn());
    registerScenes();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CCellar_scene"));
    CProgress::SETVAL("cellar_door", 5);
    game.runFrames(2);
    Keyboard keyboard(game);
    keyboard.toggleConsole();
    keyboard.enter("clearSave");
    EXPECT_EQ(game.currentScene(), "CTitle_scene");
    EXPECT_EQ(game.progressNumber("cellar_door", -1), -1);
    EXPECT_TRUE(Keyboard::shown("Inventory: "));
    EXPECT_TRUE(game.traced("CSaveGame removeFile flushed"));
}

// A picture of the console open over the demo room with both monitors, for a person to look at.
TEST(DeveloperConsole, TheConsoleAndTheMonitorsOnScreen) {
    GameHarness game(consoleOn());
    registerScenes();
    ASSERT_TRUE(game.boot());
    ASSERT_TRUE(game.gotoScene("CCellar_scene"));
    CG::fps = std::dynamic_pointer_cast<FPSMonitor>(CFunctions::createInstanceByClassName("FPSMonitor"));
    CG::memory = std::dynamic_pointer_cast<MemoryMoniter>(CFunctions::createInstanceByClassName("MemoryMoniter"));
    ASSERT_NE(CG::fps, nullptr);
    ASSERT_NE(CG::memory, nullptr);
    Keyboard keyboard(game);
    keyboard.toggleConsole();
    keyboard.enter("listCommands");
    keyboard.enter("getVal demoRoom_first");
    game.backend().pushInput(platform::app::InputEvent::textInput("gotoScene CLa"));
    game.runFrames(1);
    keyboard.key(CCommandLine::KEY_TAB, 9);
    game.runFor(1200);
    // The frames counted in the first span past a second: at 60 a second, 61.
    EXPECT_EQ(CG::fps->m_TextField->get_text(), "61 FPS");
    EXPECT_NE(CG::memory->m_TextField->get_text().find(" MB"), std::string::npos);
    EXPECT_EQ(CG::console->m_commandLine->text(), "gotoScene CLanding2_scene");

    const flash::display::BitmapData* frame = game.application().renderFrame();
    ASSERT_NE(frame, nullptr);
    game.keepScreenshot("developer-console");
    // The monitors share one white box, top right of the logical area, over the darkened room.
    EXPECT_EQ(frame->getPixel(976, 22), 0xFFFFFFu);
    EXPECT_NE(frame->getPixel(976, 44), 0xFFFFFFu);
    // The console panel darkens the room above its bottom edge, not below it.
    const uint32_t room = 0x2B3A4A;
    EXPECT_NE(frame->getPixel(700, 300), room);
    EXPECT_EQ(frame->getPixel(60, 600), room);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

} // namespace
