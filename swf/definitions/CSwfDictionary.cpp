/*
 * Keeps the id slot table and the entry array in step.
 */
#include "swf/definitions/CSwfDictionary.h"

namespace swfnew::dictionaryObjects {

void CSwfDictionary::set(uint16_t id, std::shared_ptr<CDictionaryObject> definition) {
    const std::size_t slot = id;
    if (slot >= m_aSlots.size()) m_aSlots.resize(slot + 1, 0);
    if (m_aSlots[slot]) {
        // Replacing keeps the first-definition order.
        m_aEntries[m_aSlots[slot] - 1].second = std::move(definition);
        return;
    }
    m_aEntries.emplace_back(id, std::move(definition));
    // Index plus one: the first entry gets 1, leaving 0 for empty.
    m_aSlots[slot] = static_cast<uint32_t>(m_aEntries.size());
}

void CSwfDictionary::clear() {
    m_aEntries.clear();
    m_aSlots.clear();
}

} // namespace swfnew::dictionaryObjects
