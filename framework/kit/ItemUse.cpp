/*
 * Routes item handling through the GUI's inventory when one exists and does nothing otherwise, and
 * builds the key and part rules from those calls plus the progress store.
 */
#include "framework/kit/ItemUse.h"

#include "engine/app/CG.h"
#include "framework/CProgress.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"
#include "framework/kit/FrameObject.h"

namespace kit {

namespace {
CInventory* inventory() { return CG::gui ? CG::gui->m_pInventory.get() : nullptr; }
} // namespace

void addItem(const std::string& item) {
    if (CInventory* inv = inventory()) inv->addItem(item);
}

void removeItem(const std::string& item) {
    if (CInventory* inv = inventory()) inv->removeItem(item);
}

void retainItem() {
    if (CInventory* inv = inventory()) inv->retainItem();
}

bool SharedItemRule::otherSiteUsedIt() const {
    // A flag rule reads the key as a boolean that defaults to false; a frame rule compares the
    // stored frame, e.g. usedFromFrame 3 with a stored frame of 4 counts as used.
    if (flag) return CProgress::GETBOOL(key, false);
    return CProgress::GETFRAME(key) >= usedFromFrame;
}

void useKey(FrameObject& lock, const std::string& item, int animationState, int unlockedState) {
    lock.animateThenStore(animationState, unlockedState);
    removeItem(item);
}

void usePart(const std::string& item, bool otherPartsRemain) {
    if (otherPartsRemain)
        retainItem();
    else
        removeItem(item);
}

void usePart(const std::string& item, bool otherPartsRemain, const SharedItemRule& shared) {
    if (otherPartsRemain)
        retainItem();
    else if (shared.otherSiteUsedIt())
        removeItem(item);
}

} // namespace kit
