/*
 * Runs calls by name: finds the method through the object's own table chain, calls its invoker,
 * and traces a warning when the arguments do not convert.
 */
#include "engine/reflect/Reflect2.h"

#include "platform/flash/utils/Trace.h"

#include <string>

namespace corecode {

Value Reflect2::call(IReflect* obj, std::string_view name, bool /*check*/, const Args& args) {
    if (!obj) return Value{};
    const Invoker* fn = obj->methodTable().find(name);
    if (!fn) return Value{};
    bool ok = true;
    Value result = (*fn)(*obj, args, ok);
    // On a mismatch the method was not called, so the returned result is empty.
    if (!ok) {
        flash::utils::trace("Warning in Reflect2, the arguments do not fit " + std::string(name) + " in " +
                            obj->toString());
    }
    return result;
}

bool Reflect2::hasField(const IReflect* obj, std::string_view name) { return obj && obj->methodTable().has(name); }

} // namespace corecode
