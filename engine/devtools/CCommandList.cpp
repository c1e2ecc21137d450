/*
 * Runs the developer console's commands and proposes words for completing them. executeCommand
 * matches the first word exactly and passes the later words as optional arguments, none when
 * missing. getWordsArray gives the candidates for any word position to both the typed line and the
 * click panel. Work that belongs to the game goes through the GameHooks in one static store shared
 * by all lists. Each command checks the hook it needs and answers through out when that hook is
 * unset. m_cbSkip is the one piece of per-list state that puzzles set and the skip command uses
 * up.
 */
#include "engine/devtools/CCommandList.h"

#include "engine/CMainTimer.h"
#include "engine/CSaveGame.h"
#include "engine/CTextTagReader.h"
#include "engine/NumberText.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "engine/devtools/CReplay.h"
#include "engine/devtools/Console.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/MovieClip.h"

#include <algorithm>
#include <cctype>

namespace {

// A blank and 57 dashes; closes each listing.
const std::string RULE = " " + std::string(57, '-');

// One store for every CCommandList; its functions stay empty until setGameHooks fills them.
CCommandList::GameHooks& hooks() {
    static CCommandList::GameHooks h;
    return h;
}

// A save text that is absent prints as "null".
std::string orNull(const std::optional<std::string>& text) { return text ? *text : std::string("null"); }

// Byte-wise and case-blind, with tolower given unsigned chars so bytes above 127 stay valid.
// "GOTO" matches "gotoScene". An empty prefix matches every word, so an empty word being completed
// lists all candidates.
bool startsWithNoCase(const std::string& word, const std::string& prefix) {
    if (prefix.size() > word.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(word[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

bool contains(const CCommandList::Words& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// An integer argument, `fallback` when none was given; none (with a message) when it is no number.
std::optional<int> integerArgument(const std::optional<std::string>& text, int fallback) {
    if (!text) return fallback;
    const auto n = corecode::NumberText::parseInt(*text);
    // Prints the message and returns none; callers then stop without changing anything.
    if (!n) CCommandList::out(*text + " is not a number");
    return n;
}

} // namespace

// Registers three methods for reflective call by name.
CORECODE_METHODS(CCommandList, corecode::CObject,
                 {"executeListCommands", corecode::method(&CCommandList::executeListCommands)},
                 {"clearSkipCallback", corecode::method(&CCommandList::clearSkipCallback)},
                 {"executeSkipCurrentPuzzle", corecode::method(&CCommandList::executeSkipCurrentPuzzle)})

void CCommandList::setGameHooks(GameHooks h) { hooks() = std::move(h); }

const CCommandList::GameHooks& CCommandList::gameHooks() { return hooks(); }

CCommandList::CCommandList()
    : m_commandsArray{"addToInventory", "gotoScene",           "getVal",        "listCommands", "listTimerCBs",
                      "listMovieclips", "removeFromInventory", "replay",        "setFrame",     "setVal",
                      "skipPuzzle",     "clearSave",           "clearPersSave", "forceStop"},
      m_scenesArray{
          "CCellar_scene",   "CPrelobby_scene",     "CLobby_scene",       "CGreenInt_scene",   "CYard_scene",
          "CMoorside_scene", "CForest_scene",       "CBathroom_scene",    "CLanding2_scene",   "CLanding_scene",
          "CBeehives_scene", "CWoodland_scene",     "CGarden_scene",      "CGreenhouse_scene", "CAttic_scene",
          "CHallway_scene",  "CConservatory_scene", "CMainBedroom_scene", "CKitchen_scene",    "CChildBedroom_scene",
          "CSpecimen_scene", "CTitle_scene",        "CTreehouse_scene",   "CToolShed_scene",   "CTunnel_scene",
          "CChurch_scene",   "CStudy_scene",        "CShack_scene",       "CCarInt_scene",     "CCredit_scene"},
      m_NumsArray{"1", "2", "3", "4", "5", "6", "7", "8", "9"} {}

void CCommandList::out(const std::string& text) { Console::write(text, true); }

// Tags of five characters or fewer are skipped, so a bare "item_" gives no name. "item_key" gives
// "key", and repeats are dropped, keeping the first-seen order.
CCommandList::Words CCommandList::itemNames() const {
    Words names;
    if (!CG::textloader) return names;
    for (const CTextTag& tag : CG::textloader->tags()) {
        if (tag.m_szTag.size() <= 5 || tag.m_szTag.compare(0, 5, "item_") != 0) continue;
        std::string name = tag.m_szTag.substr(5);
        if (!contains(names, name)) names.push_back(std::move(name));
    }
    return names;
}

// The name is checked against the known commands before the recorder is looked up, so a wrong word
// is reported even in a run without a recorder.
void CCommandList::executeReplay(const std::optional<std::string>& command, const std::optional<std::string>& name) {
    if (!command) {
        out(" stop, clear, record or playback? ");
        return;
    }
    static const Words known = {"stop", "record", "clear", "trace", "playback"};
    if (!contains(known, *command)) {
        out(*command + " is not a replay command (stop, clear, record, playback or trace)");
        return;
    }
    if (!CG::replay) {
        out("There is no input recorder in this run");
        return;
    }
    // playback is the only branch that uses the second word, which may be none.
    if (*command == "stop")
        CG::replay->stop();
    else if (*command == "record")
        CG::replay->record();
    else if (*command == "clear")
        CG::replay->clear();
    else if (*command == "trace")
        CG::replay->traceout();
    else
        CG::replay->playback(name);
}

void CCommandList::executeRemoveFromInventory(const std::optional<std::string>& item) {
    // Both hooks are needed: the held list checks the name, and the remove hook does the work.
    if (!hooks().itemsHeld || !hooks().removeFromInventory) {
        out("There is no inventory in this run");
        return;
    }
    // A copy taken before removing, so "all" walks a list that the removals cannot change under
    // it.
    const Words held = hooks().itemsHeld();
    if (!item) {
        out(" ------------------------- Items In Iventories ----------------------------");
        for (const std::string& name : held) out(name);
        out(RULE);
        return;
    }
    if (*item == "all") {
        for (const std::string& name : held) hooks().removeFromInventory(name);
        return;
    }
    // Checked against the held items, so a name that is not held is refused with a message and
    // never reaches the hook.
    if (!contains(held, *item)) {
        out(*item + " is not in the inventory");
        return;
    }
    hooks().removeFromInventory(*item);
}

void CCommandList::executeAddToInventory(const std::optional<std::string>& item) {
    // The known item names come from the text table, not from the inventory hook, so a name can be
    // offered without the game holding or knowing it.
    const Words names = itemNames();
    if (!item) {
        out(" ------------------------- Inventory Items ----------------------------");
        for (const std::string& name : names) out(name);
        out(RULE);
        return;
    }
    // Adds the item and also sets its "<name>_collected" flag when a flag hook exists: "key" sets
    // "key_collected" to true.
    const auto add = [](const std::string& name) {
        hooks().addToInventory(name);
        if (hooks().setFlag) hooks().setFlag(name + "_collected", true);
    };
    // The name is checked before the hook, so a wrong name is reported even without an inventory.
    if (*item != "all" && !contains(names, *item)) {
        out(*item + " is not an item");
        return;
    }
    if (!hooks().addToInventory) {
        out("There is no inventory in this run");
        return;
    }
    if (*item == "all") {
        for (const std::string& name : names) add(name);
        return;
    }
    add(*item);
}

void CCommandList::clearSkipCallback() { m_cbSkip = nullptr; }

void CCommandList::executeSkipCurrentPuzzle() {
    if (!m_cbSkip) {
        out("There is no puzzle to skip here");
        return;
    }
    // Cleared first: the skip may change the scene, which clears it too, or set a new one.
    const std::function<void()> skip = std::move(m_cbSkip);
    m_cbSkip = nullptr;
    // Runs the local copy, so a new callback that the skip sets in m_cbSkip survives.
    skip();
}

// Removes the chosen save file and reloads the store from it, then goes to the title scene. Only
// then are the inventory and progress save texts printed, so they show the state after the clear
// and the scene change.
void CCommandList::clearStore(bool persistent) {
    const auto& store = persistent ? CG::persSavegame : CG::savegame;
    if (store) {
        store->removeFile();
        store->loadFromFile();
    }
    // Through executeGotoScene, so its hook checks apply and a build without the title scene only
    // gets a message.
    executeGotoScene(std::string("CTitle_scene"));
    out("Inventory: " + orNull(hooks().inventorySaveText ? hooks().inventorySaveText() : std::nullopt));
    out("Progress: " + orNull(hooks().progressSaveText ? hooks().progressSaveText() : std::nullopt));
}

void CCommandList::executeClearPersistentSave() { clearStore(true); }

void CCommandList::executeClearSave() { clearStore(false); }

// Without a valueText hook every name counts as unknown.
void CCommandList::executeGetVal(const std::optional<std::string>& name) {
    if (!name) {
        out("Please enter a value to get");
        notEnoughParameters();
        return;
    }
    const auto value = hooks().valueText ? hooks().valueText(*name) : std::nullopt;
    if (!value) {
        out(*name + " is not a progress value");
        return;
    }
    out(*name + " value: " + *value);
}

void CCommandList::executeSetVal(const std::optional<std::string>& name, const std::optional<std::string>& value) {
    if (!name) {
        out("Please enter a value to set");
        notEnoughParameters();
        return;
    }
    if (!hooks().setVal) {
        out("There is no progress store in this run");
        return;
    }
    // An omitted value means 1, so "setVal foo" sets foo to 1. "setVal foo x" prints that x is not
    // a number and sets nothing.
    const auto n = integerArgument(value, 1);
    if (!n) return;
    // Worked out before setting, since afterwards the key would be present. Without a progressKeys
    // hook every name counts as new.
    const bool isNew = !hooks().progressKeys || !contains(hooks().progressKeys(), *name);
    hooks().setVal(*name, *n);
    // A new key is allowed (a puzzle may not have set it yet) but worth knowing about: it may be a typo.
    if (isNew) out(*name + " was not a progress value; it is now");
    // Reads the value back through the getter and prints it as stored.
    executeGetVal(name);
}

void CCommandList::executeSetFrame(const std::optional<std::string>& name, const std::optional<std::string>& frame) {
    // Fetched first, because the listing for a missing name needs it even when the setFrame hook
    // is unset.
    const auto objects =
        hooks().saveFrameObjects ? hooks().saveFrameObjects() : std::vector<std::pair<std::string, int>>{};
    if (!name) {
        out("Please enter a save frame object to set");
        out("---------------------- SaveFrameObjects In Scene ----------------------");
        for (const auto& [objName, objFrame] : objects) out(objName + " frame: " + std::to_string(objFrame));
        out(RULE);
        return;
    }
    if (!hooks().setFrame) {
        out("There is no progress store in this run");
        return;
    }
    // A name is accepted if it is a frame-saved object now registered or a key the progress store
    // already holds.
    const bool live = std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.first == *name; });
    const bool saved = hooks().progressKeys && contains(hooks().progressKeys(), *name);
    if (!live && !saved) {
        out(*name + " is not a save frame object");
        return;
    }
    // As with setVal, an omitted frame means 1.
    const auto n = integerArgument(frame, 1);
    if (!n) return;
    hooks().setFrame(*name, *n);
}

void CCommandList::setSkipCB(std::function<void()> cb) { m_cbSkip = std::move(cb); }

// Two checks: the fixed scene list, then the build's own isScene. Without an isScene hook only the
// first applies; without gotoScene every scene is refused.
void CCommandList::executeGotoScene(const std::optional<std::string>& scene) {
    if (!scene) {
        out(" ------------------------- Scene List -------------------------");
        for (const std::string& name : m_scenesArray) out(name);
        out(RULE);
        return;
    }
    if (!contains(m_scenesArray, *scene)) {
        out(*scene + " is not a scene");
        return;
    }
    if (!hooks().gotoScene || (hooks().isScene && !hooks().isScene(*scene))) {
        out(*scene + " is not a scene of this build");
        return;
    }
    hooks().gotoScene(*scene);
}

// Depth-first over movie clip children only; other display objects are neither listed nor
// searched. Each depth indents four blanks. An unlisted clip keeps its children at its own depth:
// for scene > instance12 > door, door prints at depth 0.
void CCommandList::listChildren(const flash::display::DisplayObjectContainer& container, int depth) {
    for (int i = 0; i < container.numChildren(); ++i) {
        const auto child = std::dynamic_pointer_cast<flash::display::MovieClip>(container.getChildAt(i));
        if (!child) continue;
        const bool listed = child->name().find("instance") == std::string::npos;
        if (listed) out(std::string(std::size_t(depth) * 4, ' ') + child->name());
        listChildren(*child, listed ? depth + 1 : depth);
    }
}

void CCommandList::executeListTimerCBs() {
    corecode::CMainTimer::printCBs();
    // The mouse listeners are listed only when there is a mouse object.
    if (CG::mouse) CG::mouse->printListeners();
}

void CCommandList::executeListMovieclips() {
    out(" ------------------ Movieclips In Scene ------------------");
    // Without the hook, or with no clip, the message is printed between the heading and the rule.
    if (const auto clip = hooks().currentSceneClip ? hooks().currentSceneClip() : nullptr)
        listChildren(*clip);
    else
        out("There is no scene on screen");
    out(RULE);
}

void CCommandList::executeListCommands() {
    out(" ------------------- Possible Commands -------------------");
    for (const std::string& name : m_commandsArray) out(name);
    out(RULE);
}

void CCommandList::notEnoughParameters() { out("Not enough parameters"); }

void CCommandList::notACommand() { out("Not a valid command"); }

// Exact, case-sensitive match on the first word, unlike completion: "gotoscene" is not a valid
// command. Words beyond those a command takes are ignored.
void CCommandList::executeCommand(const Words& words) {
    if (words.empty()) return;
    // The argument at position i, or none past the end of the words.
    const auto arg = [&words](std::size_t i) {
        return i < words.size() ? std::optional<std::string>(words[i]) : std::nullopt;
    };
    // Keeps the name of the last command run.
    m_command = words[0];
    if (m_command == "listCommands")
        executeListCommands();
    else if (m_command == "listTimerCBs")
        executeListTimerCBs();
    else if (m_command == "listMovieclips")
        executeListMovieclips();
    else if (m_command == "gotoScene")
        executeGotoScene(arg(1));
    else if (m_command == "setFrame")
        executeSetFrame(arg(1), arg(2));
    else if (m_command == "setVal")
        executeSetVal(arg(1), arg(2));
    else if (m_command == "getVal")
        executeGetVal(arg(1));
    else if (m_command == "skipPuzzle")
        executeSkipCurrentPuzzle();
    else if (m_command == "clearSave")
        executeClearSave();
    else if (m_command == "clearPersSave")
        executeClearPersistentSave();
    else if (m_command == "forceStop") {
        // Takes the root's child named "forcestopbox" out of its parent. The message covers a
        // missing root, a missing box and a box without a parent.
        if (const auto box = CG::root ? CG::root->getChildByName("forcestopbox") : nullptr; box && box->parent())
            box->parent()->removeChild(box.get());
        else
            out("There is no forcestopbox to remove");
    } else if (m_command == "addToInventory")
        executeAddToInventory(arg(1));
    else if (m_command == "removeFromInventory")
        executeRemoveFromInventory(arg(1));
    else if (m_command == "replay")
        executeReplay(arg(1), arg(2));
    else
        notACommand();
}

// Picks a candidate set from the position and the first word (also the second for replay
// playback), then keeps those starting with the typed word. A position past the last word filters
// by the empty word, so every candidate stays. Positions no branch covers give an empty list, for
// example a setVal value or any word of listCommands.
CCommandList::Words CCommandList::getWordsArray(const Words& words, std::size_t index) {
    const std::string typed = index < words.size() ? words[index] : std::string();
    const std::string first = !words.empty() ? words[0] : std::string();
    const std::string second = words.size() > 1 ? words[1] : std::string();
    Words all;
    // The first position always completes to command names.
    if (index == 0) {
        all = m_commandsArray;
    } else if (index == 1 && first == "gotoScene") {
        all = m_scenesArray;
    } else if (first == "setFrame" && index <= 2) {
        if (index == 1) {
            if (hooks().saveFrameObjects)
                for (const auto& o : hooks().saveFrameObjects()) all.push_back(o.first);
        } else {
            all = m_NumsArray;
        }
    } else if (index == 1 && (first == "getVal" || first == "setVal")) {
        if (hooks().progressKeys) all = hooks().progressKeys();
    } else if (index == 1 && first == "addToInventory") {
        all = itemNames();
        // "all" goes after the names, so it is offered last.
        all.push_back("all");
    } else if (index == 1 && first == "removeFromInventory") {
        if (hooks().itemsHeld) all = hooks().itemsHeld();
        all.push_back("all");
    } else if (index == 1 && first == "replay") {
        // While the recorder is recording or playing only stop and clear are offered; otherwise
        // the commands that start something, with clear and trace.
        if (CG::replay && (CG::replay->m_bRecording || CG::replay->m_bPlaying))
            all = {"stop", "clear"};
        else
            all = {"record", "playback", "clear", "trace"};
    } else if (index == 2 && first == "replay" && second == "playback") {
        all = {"test1", "current_recording", "testKindle", "testIpadRetina"};
    }
    // The filter keeps the order of the chosen set.
    Words found;
    for (const std::string& w : all)
        if (startsWithNoCase(w, typed)) found.push_back(w);
    return found;
}
