/*
 * Stores one class's callable methods by name and resolves a name by walking the table chain from
 * the class toward the root.
 */
#include "engine/reflect/MethodTable.h"

namespace corecode {

MethodTable::MethodTable(std::string className, const MethodTable* base,
                         std::initializer_list<std::pair<const std::string, Invoker>> methods)
    : m_className(std::move(className)), m_base(base), m_methods(methods) {}

const Invoker* MethodTable::find(std::string_view name) const {
    // The nearest class wins: a name in a derived table hides the same name in its bases, and the
    // walk stops at the empty table's null base.
    for (const MethodTable* t = this; t; t = t->m_base) {
        const auto it = t->m_methods.find(std::string(name));
        if (it != t->m_methods.end()) return &it->second;
    }
    return nullptr;
}

const MethodTable& MethodTable::empty() {
    static const MethodTable table("Object", nullptr, {});
    return table;
}

} // namespace corecode
