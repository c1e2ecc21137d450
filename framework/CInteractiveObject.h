#pragma once
#include "engine/reflect/CObject.h"

#include <optional>
#include <string>

// One remembered fact of the progress store: a key, its kind ("n" number, "b" flag, "sz" text) and
// the value of that kind. An entry never changes its kind.
class CInteractiveObject : public corecode::CObject {
    CORECODE_REFLECT
public:
    CInteractiveObject(std::string id, std::string type) : ID(std::move(id)), szType(std::move(type)) {}

    std::string ID;
    double nVal = 0;
    bool bVal = false;
    std::optional<std::string> szVal;
    std::string szType;
};
