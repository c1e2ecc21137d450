#pragma once
#include "engine/reflect/CObject.h"

#include <memory>
#include <string>

namespace swfnew::movieclip2 {
class MovieClip2;
}

// One item in the inventory bar: its name and its picture, the symbol "assets:<name>_item".
class CInventoryItem : public corecode::CObject {
    CORECODE_REFLECT
public:
    // Looks the picture up at once; an item whose symbol does not exist has no clip.
    explicit CInventoryItem(std::string name);

    // Whether the art library holds the item's picture; asks quietly (no warning for a missing one).
    static bool pictureExists(const std::string& name);

    // Takes the picture off the bar and drops it.
    void destructor() override;

    std::shared_ptr<swfnew::movieclip2::MovieClip2> m_pItemMC;
    std::string m_szName;
};
