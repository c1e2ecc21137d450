#pragma once
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class CInventoryItem;
class CItemTooltip;
namespace flash::display {
class MovieClip;
}
namespace swfnew::movieclip2 {
class MovieClip2;
}

// The inventory bar: the items in the order they were collected, drawn in a row 91 px apart, one
// of them selectable by pressing it. The selected item's name is what the mouse dispatcher hands
// to every hotspot; a press anywhere else clears the selection after the hotspot has had it. The
// list is saved under the tag "inventory" of the current-game store.
//
// Made with corecode::create<CInventory>(bar clip): init() hooks the bar to CG::mouse and loads
// the saved items.
class CInventory : public corecode::CObject {
    CORECODE_REFLECT
public:
    static constexpr double SLOT_WIDTH = 91;

    explicit CInventory(std::shared_ptr<flash::display::MovieClip> clip);
    void init() override;

    virtual void displayItems();
    virtual void saveInventory();
    virtual void empty();
    virtual void removeItem(const std::string& name);
    virtual void addItem(const std::string& name);
    // Keeps the selection through the press being handled (an item with several uses in a row).
    virtual void retainItem();
    virtual void clearSelection();
    virtual void highlightItem(bool on);
    // The root press listener: runs for every press, after the listeners of the clips above.
    virtual void onMDown(const corecode::SelectedItem& item);
    virtual void loadInventoryFromSaveString(const std::optional<std::string>& text);
    virtual std::string getInventorySaveString() const;
    void destructor() override;

    // The selected item's name; empty when nothing is selected.
    corecode::SelectedItem selectedItemName() const;
    // The item of that name is in the bar.
    bool hasItem(const std::string& name) const;
    // The slot a point of the bar's own coordinates falls in (it may lie outside the list).
    static int slotAt(double localX);

    std::shared_ptr<flash::display::MovieClip> m_pInventoryMC;
    std::vector<std::shared_ptr<CInventoryItem>> m_aItems;
    std::shared_ptr<CInventoryItem> m_pSelectedItem;
    std::shared_ptr<CItemTooltip> m_pTool;
    bool m_bRetainItem = false;
    std::shared_ptr<swfnew::movieclip2::MovieClip2> m_pHighlight;
    // Items the player owns whose picture is missing from the art library: never shown, but kept
    // in the saved list so that a corrected library brings them back.
    std::vector<std::string> m_aUnshownItems;

private:
    corecode::MouseFunc pressFunc();
    void unshow(const std::string& name);
    // Clears the selection and disposes every item, shown or not, without saving.
    void dropItems();

    // The names of every item owned, shown or not, so that adding stays fast however long the list.
    std::unordered_set<std::string> m_names;
    // While a saved list loads, refused items are counted and traced once, not one line each.
    bool m_bLoading = false;
    std::size_t m_nRefusedWhileLoading = 0;
};
