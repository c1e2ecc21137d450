/*
 * Fills the developer console's game hooks with lambdas that read the global managers (scenes,
 * progress store, GUI inventory) each time a command runs, not when they are installed. Each hook
 * copes with a manager that does not exist yet by doing nothing or returning an empty list, zero
 * or nullopt. The hooks are installed at start-up before the step lambdas create those managers,
 * so this late lookup is what lets them work at all.
 */
#include "framework/devtools/ConsoleCommands.h"

#include "engine/app/CG.h"
#include "engine/devtools/CCommandList.h"
#include "framework/CBaseLocation.h"
#include "framework/CBaseSaveFrameObject.h"
#include "framework/CInteractiveObject.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"
#include "framework/gui/CInventoryItem.h"
#include "swf/timeline/MovieClip2.h"

namespace framework {

namespace {

// Linear search by ID; the first match wins and null entries are skipped. Returns nullptr with no
// progress store or no match.
const CInteractiveObject* progressEntry(const std::string& key) {
    if (!CG::progress) return nullptr;
    for (const auto& entry : CG::progress->m_Interactions)
        if (entry && entry->ID == key) return entry.get();
    return nullptr;
}

// Null while there is no GUI.
std::shared_ptr<CInventory> inventory() { return CG::gui ? CG::gui->m_pInventory : nullptr; }

} // namespace

void installConsoleCommands() {
    CCommandList::GameHooks hooks;
    // Scene names are checked against the scene manager's class registry, so this works before any
    // scene manager exists.
    hooks.isScene = [](const std::string& name) { return CSceneManager::isSceneClass(name); };
    hooks.gotoScene = [](const std::string& name) {
        if (CG::scenes) CG::scenes->GotoScene(name);
    };
    // Keys come in the store's order, with null entries left out; without a store the list is
    // empty.
    hooks.progressKeys = [] {
        CCommandList::Words keys;
        if (CG::progress)
            for (const auto& entry : CG::progress->m_Interactions)
                if (entry) keys.push_back(entry->ID);
        return keys;
    };
    // The text is chosen by type tag: "n" goes through numberText, "b" reads "true" or "false",
    // and any other tag gives the string value or "null" when it is unset. An unknown key gives
    // nullopt.
    hooks.valueText = [](const std::string& key) -> std::optional<std::string> {
        const CInteractiveObject* entry = progressEntry(key);
        if (!entry) return std::nullopt;
        if (entry->szType == "n") return CProgress::numberText(entry->nVal);
        if (entry->szType == "b") return std::string(entry->bVal ? "true" : "false");
        return entry->szVal.value_or("null");
    };
    // Setters go through CProgress's static calls rather than CG::progress, so there is no null
    // check here.
    hooks.setVal = [](const std::string& key, double value) { CProgress::SETVAL(key, value); };
    hooks.setFlag = [](const std::string& key, bool value) { CProgress::SETBOOL(key, value); };
    hooks.progressSaveText = []() -> std::optional<std::string> {
        return CG::progress ? CG::progress->getProgressSaveString() : std::nullopt;
    };
    // Entries are weak references: objects already gone are skipped, and a live object with no
    // clip reports frame 0.
    hooks.saveFrameObjects = [] {
        std::vector<std::pair<std::string, int>> objects;
        if (!CG::progress) return objects;
        for (const auto& weak : CG::progress->m_aSaveFrameObjects)
            if (const auto obj = weak.lock())
                objects.emplace_back(obj->m_szName, obj->m_pClip ? obj->m_pClip->currentFrame() : 0);
        return objects;
    };
    hooks.setFrame = [](const std::string& name, int frame) { CProgress::SETFRAME(name, frame); };
    hooks.itemsHeld = [] {
        CCommandList::Words items;
        if (const auto inv = inventory()) {
            // Shown items come first, null entries skipped, then the unshown ones.
            for (const auto& item : inv->m_aItems)
                if (item) items.push_back(item->m_szName);
            // Items whose picture is missing are held all the same.
            items.insert(items.end(), inv->m_aUnshownItems.begin(), inv->m_aUnshownItems.end());
        }
        return items;
    };
    hooks.addToInventory = [](const std::string& item) {
        if (const auto inv = inventory()) inv->addItem(item);
    };
    hooks.removeFromInventory = [](const std::string& item) {
        if (const auto inv = inventory()) inv->removeItem(item);
    };
    hooks.inventorySaveText = []() -> std::optional<std::string> {
        if (const auto inv = inventory()) return inv->getInventorySaveString();
        return std::nullopt;
    };
    // Null when there is no scene manager or no current scene.
    hooks.currentSceneClip = []() -> std::shared_ptr<flash::display::DisplayObjectContainer> {
        if (!CG::scenes || !CG::scenes->m_CurrentScene) return nullptr;
        return CG::scenes->m_CurrentScene->m_pSceneClip;
    };
    // The whole set is handed over in one call.
    CCommandList::setGameHooks(std::move(hooks));
}

} // namespace framework
