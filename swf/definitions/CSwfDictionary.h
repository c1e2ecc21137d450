#pragma once
#include "swf/definitions/CDictionaryObject.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace swfnew::dictionaryObjects {

// A library's definitions by character id. Ids are 16-bit, so a flat table of slots indexed by id
// finds a definition with one array read (the load looks ids up for every placement and fill); the
// definitions themselves sit in one array in the order they were first defined.
class CSwfDictionary {
public:
    using Entry = std::pair<int, std::shared_ptr<CDictionaryObject>>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // Registers the definition under its id, replacing an earlier one with the same id in place.
    void set(uint16_t id, std::shared_ptr<CDictionaryObject> definition);
    // The definition of that id, or null; no reference count is taken.
    CDictionaryObject* get(int id) const {
        const auto found = find(id);
        return found == end() ? nullptr : found->second.get();
    }
    // The entry of that id, or end().
    const_iterator find(int id) const {
        const auto slot = static_cast<std::size_t>(static_cast<uint32_t>(id));
        return slot < m_aSlots.size() && m_aSlots[slot] ? m_aEntries.begin() + (m_aSlots[slot] - 1) : m_aEntries.end();
    }
    void clear();
    std::size_t size() const { return m_aEntries.size(); }
    bool empty() const { return m_aEntries.empty(); }
    const_iterator begin() const { return m_aEntries.begin(); }
    const_iterator end() const { return m_aEntries.end(); }

private:
    std::vector<Entry> m_aEntries;
    std::vector<uint32_t> m_aSlots; // by id: 1 + the entry's index, 0 for none
};

} // namespace swfnew::dictionaryObjects
