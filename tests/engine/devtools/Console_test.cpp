/*
 * Drives the developer console through stage key, text and wheel events. The fixture fills the
 * command list's game hooks with a recorded scene list, a key list the test can change and fixed
 * values. makeConsole then builds the commander and the console on the root. Tests open the
 * console with a key-up of code 192 carrying character 96 before they type. Each typed character
 * arrives as a key-down for its upper-cased key followed by a text-input event, and Enter runs the
 * line. The tests cover history, Tab completion, scrollback, the on-screen chooser and its paging,
 * the shared command list, and the engine-level CConsole.
 */
#include "engine/app/Conf.h"
#include "engine/app/TextField.h"
#include "engine/corecode/CConsole.h"
#include "engine/devtools/CCommandLine.h"
#include "engine/devtools/CCommander.h"
#include "engine/devtools/Console.h"
#include "platform/flash/events/MouseEvent.h"
#include "tests/engine/input/InputTestEnv.h"

namespace {

using Words = std::vector<std::string>;

// The console, its typed line and the chooser on a game root, with the console switch on and a
// scene list and progress keys played by the test.
class ConsoleTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // The config is loaded, then the console switch is forced on, so a test that wants it off
        // must clear it before makeConsole.
        CG::conf = corecode::create<Conf>("external/conf/none.xml");
        CG::conf->CONSOLE = true;
        // isScene accepts any name and gotoScene only records it. valueText answers "1" for "door"
        // and "0" for anything else, which gives the answers "door value: 1" and "key149 value:
        // 0".
        CCommandList::GameHooks h;
        h.isScene = [](const std::string&) { return true; };
        h.gotoScene = [this](const std::string& s) { scenes.push_back(s); };
        // The list is read each time the hook is called, so a test may replace keys before
        // makeConsole, as the paging test does.
        h.progressKeys = [this] { return keys; };
        h.valueText = [](const std::string& k) { return std::optional<std::string>(k == "door" ? "1" : "0"); };
        CCommandList::setGameHooks(h);
    }
    // The commander is initialised and stored in CG::commander before the Console is created; the
    // shared-list test expects the console's command line to hold this commander's list.
    void makeConsole() {
        auto commander = flash::display::create<CCommander>();
        commander->init();
        CG::commander = commander;
        CG::console = corecode::create<Console>(CG::root);
    }

    static void keyDown(unsigned code, bool shift = false) {
        // A key-down carries character code 0; the shift flag is what makes Tab cycle backwards.
        flash::events::KeyboardEvent e(flash::events::KeyboardEvent::KEY_DOWN, code, 0, shift);
        stage()->dispatchEvent(e);
    }
    static void keyUp(unsigned code, unsigned ch) {
        flash::events::KeyboardEvent e(flash::events::KeyboardEvent::KEY_UP, code, ch, false);
        stage()->dispatchEvent(e);
    }
    // Each character's key, then the text it types, as the keyboard sends them.
    static void type(const std::string& text) {
        for (char c : text) {
            // Letters map to their upper-case codes, and the cast keeps toupper defined for
            // negative chars. A backtick is sent as key 96, not 192.
            keyDown(unsigned(std::toupper(static_cast<unsigned char>(c))));
            flash::events::TextEvent e(flash::events::TextEvent::TEXT_INPUT, std::string(1, c));
            stage()->dispatchEvent(e);
        }
    }
    static void enter(const std::string& text) {
        type(text);
        // Enter runs the line and empties it.
        keyDown(CCommandLine::KEY_ENTER);
    }
    static std::string line() { return CG::console->m_commandLine->text(); }

    Words scenes;
    // "door" and "doormat" share the prefix "do" for the completion test; "window" does not.
    Words keys{"door", "doormat", "window"};
};

TEST_F(ConsoleTest, WithTheSwitchOffNothingIsMade) {
    CG::conf->CONSOLE = false;
    makeConsole();
    EXPECT_EQ(CG::console->textfield, nullptr);
    EXPECT_EQ(CG::console->m_commandLine, nullptr);
    EXPECT_EQ(CG::commander->m_commandList, nullptr);
    EXPECT_EQ(CG::layers->getLayer("console")->numChildren(), 0);
    // Even the toggle key leaves a console that was never built disabled.
    keyUp(192, 96);
    EXPECT_FALSE(CG::console->m_bEnabled);
    EXPECT_FALSE(tracedPart("Created text field OK..."));
}

TEST_F(ConsoleTest, TheGraveAccentOpensTheConsoleAndATypedCommandRunsWithItsAnswerShown) {
    makeConsole();
    EXPECT_TRUE(tracedPart("Created text field OK..."));
    EXPECT_FALSE(CG::console->m_bEnabled);
    // Typing while the console is hidden goes nowhere.
    type("abc");
    EXPECT_EQ(line(), "");
    // The first grave key-up shows the console; the second, near the end of the test, hides it
    // again and takes its panel off the layer.
    keyUp(192, 96);
    ASSERT_TRUE(CG::console->m_bEnabled);
    EXPECT_TRUE(CG::layers->layerContains("console", CG::console->m_mcBackground.get()));
    // The typed backtick does not toggle the console, and the expected line shows it is left out
    // of the command.
    type("`getVal door");
    EXPECT_EQ(line(), "getVal door");
    keyDown(CCommandLine::KEY_ENTER);
    EXPECT_TRUE(tracedPart("You: getVal door"));
    EXPECT_EQ(line(), "");
    // The newest answer is at index 0; 13 is the length of "door value: 1", which heads the shown
    // text.
    EXPECT_EQ(CG::console->m_LinesOfText[0], "door value: 1");
    EXPECT_EQ(CG::console->textfield->get_text().substr(0, 13), "door value: 1");
    enter("gotoScene CCellar_scene");
    EXPECT_EQ(scenes, Words{"CCellar_scene"});
    enter("nonsense");
    EXPECT_EQ(CG::console->m_LinesOfText[0], "Not a valid command");
    keyUp(192, 96);
    EXPECT_FALSE(CG::console->m_bEnabled);
    EXPECT_EQ(CG::layers->getLayer("console")->getChildByName("console_panel"), nullptr);
}

TEST_F(ConsoleTest, TheHistoryKeepsElevenLinesAndWrapsAround) {
    makeConsole();
    keyUp(192, 96);
    for (int i = 1; i <= 12; ++i) enter("cmd" + std::to_string(i));
    // Up from a fresh line gives the newest entry.
    keyDown(CCommandLine::KEY_UP);
    EXPECT_EQ(line(), "cmd12");
    keyDown(CCommandLine::KEY_UP);
    EXPECT_EQ(line(), "cmd11");
    // From cmd11 the first Down returns to cmd12 and the second wraps round.
    keyDown(CCommandLine::KEY_DOWN);
    keyDown(CCommandLine::KEY_DOWN);
    // Below the newest comes the oldest kept; cmd1 was the twelfth and is gone.
    EXPECT_EQ(line(), "cmd2");
    // Up from the oldest entry wraps back to the newest.
    keyDown(CCommandLine::KEY_UP);
    EXPECT_EQ(line(), "cmd12");
    // Typing leaves the history: Up starts again from the newest.
    type("x");
    keyDown(CCommandLine::KEY_UP);
    EXPECT_EQ(line(), "cmd12");
}

TEST_F(ConsoleTest, TabCompletesTheLastWordAndCyclesBothWays) {
    makeConsole();
    keyUp(192, 96);
    // "se" matches setFrame and then setVal. Tab steps forward through them, wrapping at the end,
    // and Shift+Tab steps back.
    type("se");
    keyDown(CCommandLine::KEY_TAB);
    EXPECT_EQ(line(), "setFrame");
    keyDown(CCommandLine::KEY_TAB);
    EXPECT_EQ(line(), "setVal");
    keyDown(CCommandLine::KEY_TAB);
    EXPECT_EQ(line(), "setFrame");
    keyDown(CCommandLine::KEY_TAB, true);
    EXPECT_EQ(line(), "setVal");
    keyDown(CCommandLine::KEY_SHIFT);
    type(" do");
    // Only the last word is completed, here against the progress keys: "do" gives door, then
    // doormat.
    keyDown(CCommandLine::KEY_TAB);
    EXPECT_EQ(line(), "setVal door");
    keyDown(CCommandLine::KEY_TAB);
    EXPECT_EQ(line(), "setVal doormat");
    keyDown(CCommandLine::KEY_BACKSPACE);
    EXPECT_EQ(line(), "setVal doorma");
    // Nothing to complete: the line stays.
    type("x ");
    keyDown(CCommandLine::KEY_TAB);
    EXPECT_EQ(line(), "setVal doormax ");
}

TEST_F(ConsoleTest, TheConsoleKeepsTwoHundredLinesShowsThirtyAndScrollsWithinThem) {
    makeConsole();
    for (int i = 1; i <= 250; ++i) Console::write("line " + std::to_string(i));
    EXPECT_EQ(CG::console->m_LinesOfText.size(), 200u);
    EXPECT_EQ(CG::console->m_LinesOfText.back(), "line 51");
    keyUp(192, 96);
    const std::string shown = CG::console->textfield->get_text();
    // Thirty shown lines hold 29 line breaks.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 29);
    EXPECT_EQ(shown.substr(0, 9), "line 250\n");
    // The marker does not go below 0.
    stage()->mouseWheel(500, 300, -3);
    EXPECT_EQ(CG::console->m_LineMarker, 0);
    stage()->mouseWheel(500, 300, 9);
    EXPECT_EQ(CG::console->m_LineMarker, 9);
    EXPECT_EQ(CG::console->textfield->get_text().substr(0, 9), "line 241\n");
    stage()->mouseWheel(500, 300, 1000);
    // The marker stops at 170, the 200 kept lines less the 30 shown.
    EXPECT_EQ(CG::console->m_LineMarker, 170);
    CG::console->Clear();
    // Clear leaves one empty line, not an empty list.
    EXPECT_EQ(CG::console->m_LinesOfText[0], "");
}

TEST_F(ConsoleTest, TheChooserBuildsACommandWordByWordRunsItAndCloses) {
    makeConsole();
    const auto& commander = CG::commander;
    EXPECT_FALSE(commander->panelOpen());
    // Its link, top right, opens it; the game under it gets nothing.
    const auto hotspot = boxOnLayer("scene", "hotspot", 1300, 0, 63, 60);
    CG::mouse->registerMDownListener(hotspot, logger("hotspot"));
    press(1350, 10);
    release(1350, 10);
    ASSERT_TRUE(commander->panelOpen());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(commander->choicesShown(), commander->m_commandList->m_commandsArray);
    commander->onChoose("gotoScene");
    EXPECT_EQ(commander->choicesShown().size(), 30u);
    // Pressing a choice on screen chooses it.
    const auto choice = commander->m_mcBackground->getChildByName("choice_CLobby_scene");
    ASSERT_NE(choice, nullptr);
    const auto r = choice->getBounds(stage().get());
    press(r.x + 5, r.y + 5);
    release(r.x + 5, r.y + 5);
    EXPECT_EQ(scenes, Words{"CLobby_scene"});
    EXPECT_FALSE(commander->panelOpen());
    // Running a command closes the panel and empties the words built so far.
    EXPECT_TRUE(commander->m_aCommand.empty());
}

TEST_F(ConsoleTest, ALongListOfChoicesIsShownAPageAtATime) {
    keys.clear();
    for (int i = 0; i < 150; ++i) keys.push_back("key" + std::to_string(i));
    makeConsole();
    CG::commander->toggle();
    CG::commander->onChoose("getVal");
    Words page = CG::commander->choicesShown();
    // 150 keys exceed a page, so the first page shows 99 keys followed by the MORE entry.
    ASSERT_EQ(page.size(), 100u);
    EXPECT_EQ(page[0], "key0");
    EXPECT_EQ(page[98], "key98");
    EXPECT_EQ(page[99], CCommander::MORE);
    CG::commander->onChoose(CCommander::MORE);
    page = CG::commander->choicesShown();
    // The rest are key99 through key149, which is 51 entries.
    ASSERT_EQ(page.size(), 51u);
    EXPECT_EQ(page[0], "key99");
    CG::commander->onChoose(page.back());
    EXPECT_FALSE(CG::commander->panelOpen()); // "key149" completed the command
    EXPECT_EQ(CG::console->m_LinesOfText[0], "key149 value: 0");
}

TEST_F(ConsoleTest, TheTypedLineAndTheChooserShareOneCommandListSoASkipReachesBoth) {
    makeConsole();
    EXPECT_EQ(CG::console->m_commandLine->m_commandList, CG::commander->m_commandList);
    int skips = 0;
    // The callback is set through the commander's list, yet a command typed on the console line
    // triggers it.
    CG::commander->m_commandList->setSkipCB([&] { ++skips; });
    keyUp(192, 96);
    enter("skipPuzzle");
    EXPECT_EQ(skips, 1);
}

TEST_F(ConsoleTest, TheEngineConsoleShowsLinesOnlyOnceBuiltAndTogglesOnTheGraveAccent) {
    corecode::CConsole::write("before");
    EXPECT_TRUE(traced("before"));
    // Lines written before outputTo are only traced, not kept.
    EXPECT_TRUE(corecode::CConsole::lines().empty());
    corecode::CConsole::outputTo();
    const auto clip = corecode::CConsole::clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(CG::layers->layerContains("console", clip.get()));
    corecode::CConsole::write("hello");
    // Kept lines get a "--> " prefix.
    EXPECT_EQ(corecode::CConsole::lines(), Words{"--> hello"});
    // A 192 key-down with character 0 shows the clip, and one with character 96 hides it again.
    keyDown(192);
    EXPECT_TRUE(clip->visible());
    flash::events::KeyboardEvent grave(flash::events::KeyboardEvent::KEY_DOWN, 192, 96, false);
    stage()->dispatchEvent(grave);
    EXPECT_FALSE(clip->visible());
    corecode::CConsole::addCommandLine();
    ASSERT_NE(corecode::CConsole::commandLine(), nullptr);
    // The command line sits 40 above the console's height.
    EXPECT_EQ(corecode::CConsole::commandLine()->y(), corecode::CConsole::HEIGHT - 40);
    corecode::CConsole::Clear();
    EXPECT_EQ(corecode::CConsole::lines(), Words{""});
}

} // namespace
