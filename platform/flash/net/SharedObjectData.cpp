/*
 * Holds a record's fields in a vector, in the order they were first set, with a hash map from each
 * name to its position. set overwrites a value in place or appends a new field. remove erases from
 * the vector and then shifts later positions in the map so that both stay in step.
 */
#include "platform/flash/net/SharedObjectData.h"

namespace flash::net {

const SharedObjectData::Value* SharedObjectData::get(std::string_view name) const {
    const auto it = m_index.find(std::string(name));
    return it == m_index.end() ? nullptr : &m_fields[it->second].value;
}

void SharedObjectData::set(std::string name, Value value) {
    if (const auto it = m_index.find(name); it != m_index.end()) {
        m_fields[it->second].value = std::move(value);
        return;
    }
    m_index.emplace(name, m_fields.size());
    m_fields.push_back({std::move(name), std::move(value)});
}

bool SharedObjectData::remove(std::string_view name) {
    const auto it = m_index.find(std::string(name));
    if (it == m_index.end()) return false;
    const std::size_t pos = it->second;
    m_index.erase(it);
    m_fields.erase(m_fields.begin() + static_cast<std::ptrdiff_t>(pos));
    // Each field after the erased one moves back one place: with a, b, c at 0, 1, 2, removing b
    // leaves c at 1.
    for (auto& [key, index] : m_index)
        if (index > pos) --index;
    return true;
}

void SharedObjectData::clear() {
    m_fields.clear();
    m_index.clear();
}

} // namespace flash::net
