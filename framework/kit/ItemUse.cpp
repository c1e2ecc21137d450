#include "framework/kit/ItemUse.h"

#include "framework/CProgress.h"
#include "framework/kit/FrameObject.h"

namespace kit {

// MERGE: the inventory arrives with the GUI bar.
void addItem(const std::string&) {}
void removeItem(const std::string&) {}
void retainItem() {}

bool SharedItemRule::otherSiteUsedIt() const {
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
