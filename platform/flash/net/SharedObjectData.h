#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace flash::net {

// The content of a shared object: named fields, each holding a text or null. Fields keep the
// order in which they were first set, so a record is always written the same way.
class SharedObjectData {
public:
    using Value = std::optional<std::string>;
    struct Field {
        std::string name;
        Value value;
        bool operator==(const Field&) const = default;
    };

    bool has(std::string_view name) const { return get(name) != nullptr; }
    // The field's value, or nullptr when the record has no such field.
    const Value* get(std::string_view name) const;
    // Replaces the value of an existing field in place, or appends a new field.
    void set(std::string name, Value value);
    bool remove(std::string_view name);
    void clear();

    std::size_t size() const { return m_fields.size(); }
    bool empty() const { return m_fields.empty(); }
    std::vector<Field>::const_iterator begin() const { return m_fields.begin(); }
    std::vector<Field>::const_iterator end() const { return m_fields.end(); }

    bool operator==(const SharedObjectData& other) const { return m_fields == other.m_fields; }

private:
    std::vector<Field> m_fields;
    // Name -> position; keeps reading a hostile file with many fields linear.
    std::unordered_map<std::string, std::size_t> m_index;
};

} // namespace flash::net
