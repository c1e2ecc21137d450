#pragma once
#include "engine/reflect/IReflect.h"
#include "engine/reflect/Value.h"

#include <string_view>

namespace corecode {

// Calls by method name through the per-class method tables.
class Reflect2 {
public:
    // Calls the named method with the arguments and returns its result; an empty value when the
    // object is null or has no such method. (The check flag is kept for callers that pass it; a
    // method that does not exist is never called either way.)
    static Value call(IReflect* obj, std::string_view name, bool check = true, const Args& args = {});
    // True when the object's class (or a base) declares a callable member of exactly that name.
    static bool hasField(const IReflect* obj, std::string_view name);
};

} // namespace corecode
