/*
 * Keeps the added class lists in a function-local static, made on first use so additions from any
 * static initialiser find it. Constructing CClassDefs runs every list in the order it was added.
 */
#include "engine/app/CClassDefs.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& classLists() {
    static std::vector<std::function<void()>> lists;
    return lists;
}

} // namespace

CClassDefs::CClassDefs() {
    for (const auto& registerClasses : classLists()) registerClasses();
}

void CClassDefs::addClassList(std::function<void()> registerClasses) {
    classLists().push_back(std::move(registerClasses));
}

void CClassDefs::clearClassLists() { classLists().clear(); }
