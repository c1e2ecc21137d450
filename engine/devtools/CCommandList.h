#pragma once
#include "engine/reflect/CObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flash::display {
class DisplayObjectContainer;
}

// The developer console's commands: jumping to a scene, reading and setting progress values and
// saved frames, filling and emptying the inventory, clearing the save stores, listing clips and
// callbacks, skipping the current puzzle and driving the input recorder. Every answer is written
// to the console (when one is open) and to the trace.
//
// The scenes, the progress store and the inventory live in the framework, above the engine: the
// framework's start-up hands them over as GameHooks. Without a hook, a command that needs it says so.
class CCommandList : public corecode::CObject {
    CORECODE_REFLECT
public:
    using Words = std::vector<std::string>;

    struct GameHooks {
        // A scene class this build can make, and the change to it.
        std::function<bool(const std::string&)> isScene;
        std::function<void(const std::string&)> gotoScene;
        // The progress store: its keys, a value as text (none for a key it does not hold), setting
        // a number and a flag, and its save text.
        std::function<Words()> progressKeys;
        std::function<std::optional<std::string>(const std::string&)> valueText;
        std::function<void(const std::string&, double)> setVal;
        std::function<void(const std::string&, bool)> setFlag;
        std::function<std::optional<std::string>()> progressSaveText;
        // The frame-saved objects registered now, with their frames, and setting a saved frame.
        std::function<std::vector<std::pair<std::string, int>>()> saveFrameObjects;
        std::function<void(const std::string&, int)> setFrame;
        // The inventory: the items held, adding and removing one, and its save text.
        std::function<Words()> itemsHeld;
        std::function<void(const std::string&)> addToInventory;
        std::function<void(const std::string&)> removeFromInventory;
        std::function<std::optional<std::string>()> inventorySaveText;
        // The current scene's clip; null when there is none.
        std::function<std::shared_ptr<flash::display::DisplayObjectContainer>()> currentSceneClip;
    };
    static void setGameHooks(GameHooks hooks);
    static const GameHooks& gameHooks();

    CCommandList();

    virtual void runScript() {}
    virtual void executeRun() {}
    virtual void executeReplay(const std::optional<std::string>& command, const std::optional<std::string>& name);
    virtual void executeRemoveFromInventory(const std::optional<std::string>& item);
    virtual void executeAddToInventory(const std::optional<std::string>& item);
    virtual void clearSkipCallback();
    virtual void executeSkipCurrentPuzzle();
    virtual void executeClearPersistentSave();
    virtual void executeClearSave();
    virtual void executeGetVal(const std::optional<std::string>& name);
    virtual void executeSetVal(const std::optional<std::string>& name, const std::optional<std::string>& value);
    virtual void executeSetFrame(const std::optional<std::string>& name, const std::optional<std::string>& frame);
    // The skip function of the puzzle on screen; puzzles set it, a scene change clears it.
    virtual void setSkipCB(std::function<void()> cb);
    virtual void executeGotoScene(const std::optional<std::string>& scene);
    // The movie clips below the container, nested ones indented; unnamed ones ("instance…") are
    // not listed, their children are.
    virtual void listChildren(const flash::display::DisplayObjectContainer& container, int depth = 0);
    virtual void executeListTimerCBs();
    virtual void executeListMovieclips();
    virtual void executeListCommands();
    virtual void notEnoughParameters();
    virtual void notACommand();
    // Runs the command named by the first word with the words after it as its arguments.
    virtual void executeCommand(const Words& words);
    // Candidates for the word at `index`, given the words typed so far, filtered by the typed
    // beginning of that word (ignoring case).
    virtual Words getWordsArray(const Words& words, std::size_t index);

    // The items the text table knows (its "item_" keys without the prefix).
    Words itemNames() const;
    // Writes a line to the console and the trace.
    static void out(const std::string& text);

    std::function<void()> m_cbSkip;
    std::string m_command;
    Words m_commandsArray;
    Words m_scenesArray;
    Words m_NumsArray;

private:
    void clearStore(bool persistent);
};
