#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

namespace platform::render {

// A cache whose entries cost bytes and remember the frame they were last used in. It drops the
// least recently used entries when the byte budget is exceeded, and entries unused for a number
// of frames (their objects are usually gone). Values are shared pointers, so an entry evicted
// while a caller still draws from it stays alive until the caller lets go.
template <class Key, class Value, class Hash = std::hash<Key>>
class FrameLru {
public:
    explicit FrameLru(size_t budgetBytes) : m_budget(budgetBytes) {}

    // The entry for key, marked as used in this frame; null when absent.
    std::shared_ptr<Value> find(const Key& key, uint64_t frame) {
        auto it = m_map.find(key);
        if (it == m_map.end()) return nullptr;
        touch(it->second, frame);
        return it->second.value;
    }

    // Stores (or replaces) the entry, then trims to the budget; the new entry itself is kept
    // even when it alone is over the budget.
    void put(const Key& key, std::shared_ptr<Value> value, size_t bytes, uint64_t frame) {
        erase(key);
        m_order.push_front(key);
        m_map.emplace(key, Slot{std::move(value), bytes, frame, m_order.begin()});
        m_bytes += bytes;
        trim(key);
    }

    // Updates the byte cost of an entry whose value grew or shrank in place.
    void resize(const Key& key, size_t bytes) {
        auto it = m_map.find(key);
        if (it == m_map.end()) return;
        m_bytes = m_bytes - it->second.bytes + bytes;
        it->second.bytes = bytes;
        trim(key);
    }

    void erase(const Key& key) {
        auto it = m_map.find(key);
        if (it == m_map.end()) return;
        m_bytes -= it->second.bytes;
        m_order.erase(it->second.pos);
        m_map.erase(it);
    }

    // Drops the entries not used in the last maxAge frames.
    void purge(uint64_t frame, uint64_t maxAge) {
        while (!m_order.empty()) {
            auto it = m_map.find(m_order.back());
            if (frame - it->second.lastFrame <= maxAge) break;
            erase(m_order.back());
        }
    }

    void clear() {
        m_map.clear();
        m_order.clear();
        m_bytes = 0;
    }

    void setBudget(size_t bytes) {
        m_budget = bytes;
        trim(nullptr);
    }
    size_t bytes() const { return m_bytes; }
    size_t size() const { return m_map.size(); }

private:
    struct Slot {
        std::shared_ptr<Value> value;
        size_t bytes;
        uint64_t lastFrame;
        typename std::list<Key>::iterator pos;
    };

    void touch(Slot& s, uint64_t frame) {
        s.lastFrame = frame;
        m_order.splice(m_order.begin(), m_order, s.pos);
    }

    // Evicts from the least recently used end; stops at `keep`, the entry being stored or resized.
    void trim(const Key* keep) {
        while (m_bytes > m_budget && !m_order.empty()) {
            if (keep && m_order.back() == *keep) break;
            erase(m_order.back());
        }
    }
    void trim(const Key& keep) { trim(&keep); }

    size_t m_budget;
    size_t m_bytes = 0;
    std::unordered_map<Key, Slot, Hash> m_map;
    std::list<Key> m_order; // most recently used first
};

} // namespace platform::render
