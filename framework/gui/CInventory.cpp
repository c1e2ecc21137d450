#include "framework/gui/CInventory.h"

#include "engine/CFunctions.h"
#include "engine/CSaveGame.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "framework/gui/CInventoryItem.h"
#include "framework/gui/CItemTooltip.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

#include <algorithm>
#include <cmath>

using flash::utils::trace;

CORECODE_METHODS(CInventory, corecode::CObject, {"displayItems", corecode::method(&CInventory::displayItems)},
                 {"saveInventory", corecode::method(&CInventory::saveInventory)},
                 {"empty", corecode::method(&CInventory::empty)},
                 {"retainItem", corecode::method(&CInventory::retainItem)},
                 {"clearSelection", corecode::method(&CInventory::clearSelection)},
                 {"destructor", corecode::method(&CInventory::destructor)})

CInventory::CInventory(std::shared_ptr<flash::display::MovieClip> clip) : m_pInventoryMC(std::move(clip)) {}

corecode::MouseFunc CInventory::pressFunc() {
    return corecode::MouseFunc::bind<&CInventory::onMDown>(self<CInventory>());
}

void CInventory::init() {
    if (CG::assetLoader) m_pHighlight = CG::assetLoader->getMovieClip("assets:CInvItemHighlight");
    // The highlight only marks; a press on it is a press on the slot below.
    if (m_pHighlight) m_pHighlight->set_mouseEnabled(false);
    if (CG::mouse) CG::mouse->registerMDownListener(nullptr, pressFunc());

    // The mouse dispatcher asks the bar for the selection at every call of a listener, and
    // clears the retain flag at the start of every press.
    const std::weak_ptr<CInventory> weak = self<CInventory>();
    CMouse::setInventoryHooks(
        [weak]() -> corecode::SelectedItem {
            const auto me = weak.lock();
            return me ? me->selectedItemName() : std::nullopt;
        },
        [weak] {
            if (const auto me = weak.lock()) me->m_bRetainItem = false;
        });

    trace("registering inventory save...");
    if (CG::savegame) {
        // Registering hands over the stored text at once.
        CG::savegame->registerSaveObject(
            "inventory",
            [weak]() -> CSaveGame::Text {
                const auto me = weak.lock();
                return me ? CSaveGame::Text(me->getInventorySaveString()) : std::nullopt;
            },
            [weak](const CSaveGame::Text& text) {
                if (const auto me = weak.lock()) me->loadInventoryFromSaveString(text);
            });
    }
}

int CInventory::slotAt(double localX) {
    // The pointer's x as a whole pixel (rounded, so a point exactly half-way between two slots
    // belongs to the right-hand one), then the nearest slot centre.
    const double x = std::floor(localX + 0.5);
    return static_cast<int>(std::floor(x / SLOT_WIDTH + 0.5));
}

corecode::SelectedItem CInventory::selectedItemName() const {
    if (!m_pSelectedItem) return std::nullopt;
    return m_pSelectedItem->m_szName;
}

bool CInventory::hasItem(const std::string& name) const { return m_names.contains(name); }

void CInventory::displayItems() {
    if (!m_pInventoryMC) return;
    for (std::size_t i = 0; i < m_aItems.size(); ++i) {
        const auto& clip = m_aItems[i]->m_pItemMC;
        if (!clip) continue;
        clip->set_x(static_cast<double>(i) * SLOT_WIDTH);
        m_pInventoryMC->addChild(clip);
    }
    // Items added again go on top; the highlight stays above them.
    if (m_pHighlight && m_pHighlight->parent() == m_pInventoryMC.get()) m_pInventoryMC->addChild(m_pHighlight);
}

void CInventory::saveInventory() {
    if (CG::savegame) CG::savegame->saveChanges();
}

void CInventory::dropItems() {
    clearSelection();
    // Moved out first: an item's destructor must not run while the list is being walked.
    const auto items = std::move(m_aItems);
    m_aItems.clear();
    for (const auto& item : items) item->destructor();
    m_aUnshownItems.clear();
    m_names.clear();
}

void CInventory::empty() {
    dropItems();
    saveInventory();
}

void CInventory::removeItem(const std::string& name) {
    const auto it = std::find_if(m_aItems.begin(), m_aItems.end(), [&](const auto& i) { return i->m_szName == name; });
    if (it != m_aItems.end()) {
        clearSelection();
        const std::shared_ptr<CInventoryItem> item = *it;
        m_aItems.erase(it);
        item->destructor();
    }
    std::erase(m_aUnshownItems, name);
    m_names.erase(name);
    displayItems();
    saveInventory();
}

void CInventory::unshow(const std::string& name) {
    if (!m_bLoading || m_nRefusedWhileLoading++ == 0) trace("cannot add " + name + " to inventory. Does not exist.");
    // The empty piece after the last ":" of a saved list names nothing to keep.
    if (name.empty()) return;
    m_aUnshownItems.push_back(name);
    m_names.insert(name);
}

void CInventory::addItem(const std::string& name) {
    if (hasItem(name)) return;
    // A saved list may name any number of items the art lacks: asked quietly, refused with a count.
    if (m_bLoading && !CInventoryItem::pictureExists(name)) {
        unshow(name);
        saveInventory();
        return;
    }
    const auto item = corecode::create<CInventoryItem>(name);
    if (!item->m_pItemMC) {
        unshow(name);
        saveInventory();
        return;
    }
    m_aItems.push_back(item);
    m_names.insert(name);
    item->m_pItemMC->set_x(static_cast<double>(m_aItems.size() - 1) * SLOT_WIDTH);
    if (m_pInventoryMC) m_pInventoryMC->addChild(item->m_pItemMC);
    saveInventory();
}

void CInventory::retainItem() { m_bRetainItem = true; }

void CInventory::clearSelection() {
    highlightItem(false);
    if (m_pTool) m_pTool->destructor();
    m_pSelectedItem = nullptr;
    m_pTool = nullptr;
}

void CInventory::highlightItem(bool on) {
    if (!m_pHighlight) return;
    if (on) {
        if (!m_pSelectedItem || !m_pSelectedItem->m_pItemMC || !m_pInventoryMC) return;
        m_pHighlight->set_x(m_pSelectedItem->m_pItemMC->x());
        m_pHighlight->set_y(m_pSelectedItem->m_pItemMC->y());
        m_pInventoryMC->addChild(m_pHighlight);
    } else if (auto* parent = m_pHighlight->parent()) {
        parent->removeChild(m_pHighlight.get());
    }
}

void CInventory::onMDown(const corecode::SelectedItem& /*item*/) {
    // Front-end scenes hide the bar; their presses never touch the selection.
    if (!m_pInventoryMC || !CFunctions::isVisible(m_pInventoryMC.get())) return;
    if (m_bRetainItem) {
        m_bRetainItem = false;
        return;
    }
    const std::shared_ptr<CInventoryItem> previous = m_pSelectedItem;
    clearSelection();
    if (!CG::mouse || !m_pInventoryMC->isOnStage()) return;
    const flash::geom::Point p = CG::mouse->m_pMousePnt;
    if (!m_pInventoryMC->hitTestPoint(std::trunc(p.x), std::trunc(p.y), true)) return;
    const int slot = slotAt(CG::mouse->getMouseX(m_pInventoryMC.get()));
    if (slot < 0 || slot >= static_cast<int>(m_aItems.size())) return;
    // Pressing the selected item again only deselects it.
    if (m_aItems[static_cast<std::size_t>(slot)] == previous) return;
    m_pSelectedItem = m_aItems[static_cast<std::size_t>(slot)];
    highlightItem(true);
    m_pTool = corecode::create<CItemTooltip>(m_pSelectedItem->m_szName);
}

void CInventory::loadInventoryFromSaveString(const std::optional<std::string>& text) {
    empty();
    if (!text || text->empty()) return;
    m_bLoading = true;
    m_nRefusedWhileLoading = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text->find(':', start);
        addItem(text->substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    m_bLoading = false;
    if (m_nRefusedWhileLoading > 1)
        trace("cannot add " + std::to_string(m_nRefusedWhileLoading - 1) +
              " more items of the saved list to inventory. They do not exist.");
    displayItems();
}

std::string CInventory::getInventorySaveString() const {
    std::string out;
    for (const auto& item : m_aItems) (out += item->m_szName) += ':';
    for (const auto& name : m_aUnshownItems) (out += name) += ':';
    return out;
}

void CInventory::destructor() {
    dropItems();
    if (m_pHighlight) m_pHighlight->destructor();
    m_pHighlight = nullptr;
    if (CG::mouse) CG::mouse->unregisterMDownListener(nullptr, pressFunc());
    m_pInventoryMC = nullptr;
}
