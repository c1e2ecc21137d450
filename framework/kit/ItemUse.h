#pragma once
#include <string>

namespace kit {

class FrameObject;

// The inventory as the locations use it.
void addItem(const std::string& item);
void removeItem(const std::string& item);
// Keeps the item selected through the press being handled (it has more uses in a row).
void retainItem();

// An item used at two sites leaves the inventory only at its second use: each site asks whether
// the other one has used it already, by the other site's progress key.
struct SharedItemRule {
    std::string key;
    int usedFromFrame = 0; // the other site's frame-saved object at this frame or later
    bool flag = false;     // or: the key is a flag, set once the other site used the item

    // The other site's frame-saved object reached the frame.
    static SharedItemRule frameAtLeast(std::string key, int frame) { return {std::move(key), frame, false}; }
    // The other site's flag is set.
    static SharedItemRule flagSet(std::string key) { return {std::move(key), 0, true}; }
    bool otherSiteUsedIt() const;
};

// A key used on its lock: the key leaves the inventory, the object shows its turning animation
// (whose end moves it on) and the unlocked state is stored at once.
void useKey(FrameObject& lock, const std::string& item, int animationState, int unlockedState);

// One part of a job that takes the same item several times (screws, nails, cuts): while other
// parts remain the item stays selected; at the last part it leaves the inventory, unless it is
// shared with another site that has not used it yet.
void usePart(const std::string& item, bool otherPartsRemain);
void usePart(const std::string& item, bool otherPartsRemain, const SharedItemRule& shared);

} // namespace kit
