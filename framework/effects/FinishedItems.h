#pragma once
#include "platform/flash/display/DisplayObjectContainer.h"

#include <memory>
#include <vector>

namespace framework::effects {

// The one body of the controllers' checkForFinished: the first item whose m_bFinished is set is
// destroyed and leaves the owner's children and the list; at most one item per call.
template <class Item>
void removeFirstFinished(flash::display::DisplayObjectContainer& owner, std::vector<std::shared_ptr<Item>>& items) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (!(*it)->m_bFinished) continue;
        const std::shared_ptr<Item> item = *it;
        items.erase(it);
        item->destructor();
        if (item->parent() == &owner) owner.removeChild(item.get());
        return;
    }
}

} // namespace framework::effects
