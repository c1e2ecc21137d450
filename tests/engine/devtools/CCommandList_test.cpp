/*
 * Checks the developer console's command list. Each line is split into words and run through
 * executeCommand, and the answers come back as trace lines. The game it acts on is replaced by
 * hooks over the fixture's plain containers. Scene, value, frame and inventory commands change
 * those containers, so cases within one test depend on the ones before. Completion goes through
 * getWordsArray, which offers the words that may stand at a given position. Hooks left empty make
 * the commands report what the run lacks.
 */
#include "engine/CTextTagReader.h"
#include "engine/app/Conf.h"
#include "engine/devtools/CCommandList.h"
#include "engine/devtools/CReplay.h"
#include "engine/devtools/Console.h"
#include "tests/engine/input/InputTestEnv.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using Words = CCommandList::Words;

// A command list whose game is played by the test: scenes, a progress store, frame-saved objects
// and an inventory kept in plain containers, and a text table with three items.
class CCommandListTest : public InputTest {
protected:
    // The item_ tags of the text table become the known items, key, rope and lamp, without their
    // prefix; "other" is not an item.
    void SetUp() override {
        InputTest::SetUp();
        CG::textloader = corecode::create<CTextTagReader>();
        CG::textloader->loadXMLText("<texts><item_key>A key</item_key><item_rope>A rope</item_rope>"
                                    "<other>x</other><item_lamp>A lamp</item_lamp></texts>",
                                    "test");
        CCommandList::GameHooks h;
        // A scene the list knows but this set lacks gets "is not a scene of this build" rather
        // than "is not a scene".
        h.isScene = [this](const std::string& s) { return built.count(s) != 0; };
        h.gotoScene = [this](const std::string& s) { scenes.push_back(s); };
        // The keys come from a std::map, so they arrive sorted.
        h.progressKeys = [this] {
            Words keys;
            for (const auto& [k, v] : values) keys.push_back(k);
            return keys;
        };
        h.valueText = [this](const std::string& k) -> std::optional<std::string> {
            const auto it = values.find(k);
            return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        // The number is stored as truncated int text.
        h.setVal = [this](const std::string& k, double v) { values[k] = std::to_string(int(v)); };
        h.setFlag = [this](const std::string& k, bool v) { values[k] = v ? "true" : "false"; };
        h.progressSaveText = [] { return std::optional<std::string>("p"); };
        // The frame list never changes; setFrame writes into values instead, so completion keeps
        // offering the same two objects.
        h.saveFrameObjects = [this] { return frames; };
        h.setFrame = [this](const std::string& k, int f) { values[k] = std::to_string(f); };
        h.itemsHeld = [this] { return held; };
        h.addToInventory = [this](const std::string& i) { held.push_back(i); };
        // std::erase drops every copy of the item, which lets "all" empty a doubled key.
        h.removeFromInventory = [this](const std::string& i) { std::erase(held, i); };
        h.inventorySaveText = [] { return std::optional<std::string>(); };
        CCommandList::setGameHooks(h);
        list = corecode::create<CCommandList>();
    }

    // Runs a command line and returns the lines it wrote, without the trace's file prefix.
    Words run(const std::string& line) {
        // Clears the traces first, so only this command's lines are returned.
        traces.clear();
        Words words;
        std::size_t start = 0;
        // Splits on single spaces and skips the empty words that repeated spaces leave; the <=
        // lets the last word end at the line's end.
        while (start <= line.size()) {
            const std::size_t end = std::min(line.find(' ', start), line.size());
            if (end > start) words.push_back(line.substr(start, end - start));
            start = end + 1;
        }
        list->executeCommand(words);
        Words out;
        for (const std::string& t : traces) {
            // Cuts at the first ": ", the end of the trace prefix; a message's own ": " comes
            // later and is kept, as in "cellar_door value: 1".
            const std::size_t colon = t.find(": ");
            out.push_back(colon == std::string::npos ? t : t.substr(colon + 2));
        }
        return out;
    }

    std::shared_ptr<CCommandList> list;
    // Only these two scenes count as built.
    std::set<std::string> built{"CCellar_scene", "CTitle_scene"};
    Words scenes;
    // FS_chest is both a progress value and a save frame object.
    std::map<std::string, std::string> values{{"cellar_door", "1"}, {"FS_chest", "2"}};
    std::vector<std::pair<std::string, int>> frames{{"FS_chest", 2}, {"FS_lamp", 1}};
    Words held{"key"};
};

// The rule that closes every list: a space and 57 dashes.
const std::string RULE = " " + std::string(57, '-');

TEST_F(CCommandListTest, EachCommandAnswersAsDocumentedForGoodAndBadArguments) {
    struct Case {
        const char* line;
        Words out;
    };
    // The cases share state in order. setVal cellar_door 7 is followed by a bare setVal that sets
    // 1, and setFrame FS_chest with no frame also sets 1.
    const Case cases[] = {
        {"frobnicate", {"Not a valid command"}},
        {"gotoscene CCellar_scene", {"Not a valid command"}}, // names are exact
        {"gotoScene CDemo_scene", {"CDemo_scene is not a scene"}},
        {"gotoScene CAttic_scene", {"CAttic_scene is not a scene of this build"}},
        {"gotoScene CCellar_scene", {}},
        {"getVal", {"Please enter a value to get", "Not enough parameters"}},
        {"getVal cellar_door", {"cellar_door value: 1"}},
        {"getVal cellar_dor", {"cellar_dor is not a progress value"}},
        {"setVal", {"Please enter a value to set", "Not enough parameters"}},
        {"setVal cellar_door 7", {"cellar_door value: 7"}},
        {"setVal cellar_door", {"cellar_door value: 1"}}, // no number means 1
        {"setVal cellar_door seven", {"seven is not a number"}},
        {"setVal attic_window 3", {"attic_window was not a progress value; it is now", "attic_window value: 3"}},
        {"setFrame FS_lamp 4", {}},
        {"setFrame FS_chest", {}},
        {"setFrame FS_nothing 2", {"FS_nothing is not a save frame object"}},
        {"setFrame FS_lamp two", {"two is not a number"}},
        {"setFrame",
         {"Please enter a save frame object to set",
          "---------------------- SaveFrameObjects In Scene ----------------------", "FS_chest frame: 2",
          "FS_lamp frame: 1", RULE}},
        {"addToInventory spoon", {"spoon is not an item"}},
        {"addToInventory rope", {}},
        {"removeFromInventory spoon", {"spoon is not in the inventory"}},
        {"skipPuzzle", {"There is no puzzle to skip here"}},
        {"replay", {" stop, clear, record or playback? "}},
        {"replay rewind", {"rewind is not a replay command (stop, clear, record, playback or trace)"}},
        {"forceStop", {"There is no forcestopbox to remove"}},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.out) << c.line;
    // Only the built scene was visited; the refused ones never reached the hook.
    EXPECT_EQ(scenes, Words{"CCellar_scene"});
    EXPECT_EQ(values.at("FS_lamp"), "4");
    // A bare setFrame set frame 1.
    EXPECT_EQ(values.at("FS_chest"), "1");
    EXPECT_EQ(values.at("attic_window"), "3");
    EXPECT_EQ(held, (Words{"key", "rope"}));
    // Adding an item also sets its name plus _collected to true through setFlag.
    EXPECT_EQ(values.at("rope_collected"), "true");
}

TEST_F(CCommandListTest, ListsNameEveryCandidateBetweenTheirRules) {
    Words commands = {" ------------------- Possible Commands -------------------"};
    commands.insert(commands.end(), list->m_commandsArray.begin(), list->m_commandsArray.end());
    commands.push_back(RULE);
    EXPECT_EQ(run("listCommands"), commands);
    EXPECT_EQ(list->m_commandsArray.size(), 14u);
    const Words scenesList = run("gotoScene");
    // 32 lines: the header, 30 scene names and the closing rule.
    EXPECT_EQ(scenesList.size(), 32u);
    EXPECT_EQ(scenesList[1], "CCellar_scene");
    EXPECT_EQ(scenesList[30], "CCredit_scene");
    // All known items are offered for adding, while removing lists only what is held.
    EXPECT_EQ(run("addToInventory"), (Words{" ------------------------- Inventory Items ----------------------------",
                                            "key", "rope", "lamp", RULE}));
    EXPECT_EQ(run("removeFromInventory"),
              (Words{" ------------------------- Items In Iventories ----------------------------", "key", RULE}));
}

TEST_F(CCommandListTest, AllFillsAndEmptiesTheInventoryAndMarksEveryItemCollected) {
    run("addToInventory all");
    // "all" adds every item even when it is already held, so key appears twice.
    EXPECT_EQ(held, (Words{"key", "key", "rope", "lamp"}));
    EXPECT_EQ(values.at("lamp_collected"), "true");
    run("removeFromInventory all");
    EXPECT_TRUE(held.empty());
}

TEST_F(CCommandListTest, ListMovieclipsShowsNamedClipsIndentedAndSkipsUnnamedOnes) {
    auto scene = box("scene_mc", 0, 0, 10, 10);
    auto door = box("door", 0, 0, 1, 1);
    // instance12 is left out, and its child handle is listed without indent; only the levels that
    // are listed add four spaces.
    auto unnamed = box("instance12", 0, 0, 1, 1);
    auto handle = box("handle", 0, 0, 1, 1);
    scene->addChild(door);
    scene->addChild(unnamed);
    unnamed->addChild(handle);
    door->addChild(box("keyhole", 0, 0, 1, 1));
    // Copies the current hooks and replaces only the scene clip, so the container hooks stay in
    // place.
    CCommandList::GameHooks h = CCommandList::gameHooks();
    h.currentSceneClip = [scene] { return scene; };
    CCommandList::setGameHooks(h);
    EXPECT_EQ(run("listMovieclips"), (Words{" ------------------ Movieclips In Scene ------------------", "door",
                                            "    keyhole", "handle", RULE}));
}

TEST_F(CCommandListTest, ASkipRunsOnceAndASceneChangeOrANewPuzzleReplacesIt) {
    int skips = 0;
    list->setSkipCB([&] {
        ++skips;
        values["safe_open"] = "true";
        values["FS_safe"] = "3";
    });
    // A skip prints nothing and runs the callback once; afterwards there is nothing left to skip.
    EXPECT_EQ(run("skipPuzzle"), Words{});
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(values.at("safe_open"), "true");
    EXPECT_EQ(values.at("FS_safe"), "3");
    EXPECT_EQ(run("skipPuzzle"), Words{"There is no puzzle to skip here"});
    EXPECT_EQ(skips, 1);
    list->setSkipCB([&] { ++skips; });
    // Clearing drops a set callback before it ever runs.
    list->clearSkipCallback();
    run("skipPuzzle");
    EXPECT_EQ(skips, 1);
}

TEST_F(CCommandListTest, ReplayDrivesTheInputRecorder) {
    CG::replay = corecode::create<CReplay>();
    run("replay record");
    EXPECT_TRUE(CG::replay->m_bRecording);
    // While recording, completion offers only stop and clear.
    EXPECT_EQ(list->getWordsArray({"replay", ""}, 1), (Words{"stop", "clear"}));
    run("replay stop");
    EXPECT_FALSE(CG::replay->m_bRecording);
    EXPECT_EQ(list->getWordsArray({"replay", ""}, 1), (Words{"record", "playback", "clear", "trace"}));
    // testKindle names a built-in touch script, which becomes the recorder's touches.
    run("replay playback testKindle");
    EXPECT_TRUE(CG::replay->m_bPlaying);
    EXPECT_EQ(CG::replay->m_szTouches, CReplay::builtInKindleTest());
    run("replay stop");
    // trace prints the touches as a single line.
    EXPECT_EQ(run("replay trace"), Words{CReplay::builtInKindleTest()});
    run("replay clear");
    EXPECT_EQ(CG::replay->m_szTouches, "");
    CG::replay->destructor();
    // Waits for the writer thread, so nothing queued by the replay lands after this test.
    flash::net::SolWriter::instance().waitUntilIdle();
}

TEST_F(CCommandListTest, CompletionOffersTheWordsThatMayFollowFilteredByWhatIsTyped) {
    struct Case {
        Words words;
        std::size_t index;
        Words expected;
    };
    // Matching is by prefix and ignores case. A save frame object takes the digits 1 to 9, and a
    // command with no arguments gets nothing.
    const Case cases[] = {
        {{"se"}, 0, {"setFrame", "setVal"}},
        {{"LIST"}, 0, {"listCommands", "listTimerCBs", "listMovieclips"}},
        {{"gotoScene", "CLa"}, 1, {"CLanding2_scene", "CLanding_scene"}},
        {{"setFrame", ""}, 1, {"FS_chest", "FS_lamp"}},
        {{"setFrame", "FS_chest", ""}, 2, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {{"getVal", "c"}, 1, {"cellar_door"}},
        {{"addToInventory", ""}, 1, {"key", "rope", "lamp", "all"}},
        {{"removeFromInventory", ""}, 1, {"key", "all"}},
        {{"replay", "playback", "t"}, 2, {"test1", "testKindle", "testIpadRetina"}},
        {{"listCommands", ""}, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list->getWordsArray(c.words, c.index), c.expected) << ::testing::PrintToString(c.words);
}

TEST_F(CCommandListTest, WithoutTheFrameworkTheCommandsThatNeedItSaySo) {
    // Empty hooks stand for a run without the game framework.
    CCommandList::setGameHooks({});
    EXPECT_EQ(run("gotoScene CCellar_scene"), Words{"CCellar_scene is not a scene of this build"});
    EXPECT_EQ(run("addToInventory key"), Words{"There is no inventory in this run"});
    EXPECT_EQ(run("removeFromInventory key"), Words{"There is no inventory in this run"});
    EXPECT_EQ(run("setVal a 1"), Words{"There is no progress store in this run"});
    // Without a store, getVal reports the key as missing rather than the store.
    EXPECT_EQ(run("getVal a"), Words{"a is not a progress value"});
    // Index 1 skips the header line.
    EXPECT_EQ(run("listMovieclips")[1], "There is no scene on screen");
}

} // namespace
