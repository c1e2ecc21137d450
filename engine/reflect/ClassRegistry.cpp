/*
 * Keeps the name-to-factory table in a function-local static, so registrations made during other
 * static initialization find it already built; adding a name again replaces its factory.
 */
#include "engine/reflect/ClassRegistry.h"

#include <unordered_map>

namespace corecode {

namespace {

std::unordered_map<std::string, ClassRegistry::Factory>& table() {
    static std::unordered_map<std::string, ClassRegistry::Factory> t;
    return t;
}

} // namespace

void ClassRegistry::add(const std::string& className, Factory factory) { table()[className] = std::move(factory); }

bool ClassRegistry::has(const std::string& className) { return table().count(className) != 0; }

ClassRegistry::Factory ClassRegistry::find(const std::string& className) {
    const auto it = table().find(className);
    // An unknown name gives an empty function, which callers must test before calling.
    return it == table().end() ? Factory{} : it->second;
}

void ClassRegistry::clear() { table().clear(); }

} // namespace corecode
