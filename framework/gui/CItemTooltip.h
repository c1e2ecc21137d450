#pragma once
#include "engine/reflect/CObject.h"

#include <memory>
#include <string>

namespace flash::display {
class Sprite;
}

// The name of the selected inventory item, written above the bar on a dark plate that fades out
// at both ends. Lives while the item stays selected.
class CItemTooltip : public corecode::CObject {
    CORECODE_REFLECT
public:
    explicit CItemTooltip(const std::string& itemName);
    // Builds the clip and puts it on the layer "bbt".
    void init() override;

    virtual void createClip();
    // Takes the clip off its layer and drops it.
    void destructor() override;

    std::string m_szItem;
    std::shared_ptr<flash::display::Sprite> m_pToolClip;
};
