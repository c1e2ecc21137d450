/*
 * Reads the numbers a Value may hold as a double, and turns any Value into a truth value.
 */
#include "engine/reflect/Value.h"

namespace corecode {

namespace detail {

// Each type is tried by exact match, since std::any_cast never converts; a type not listed here,
// such as short or char, is not a number and gives false.
bool numberFrom(const Value& v, double& out) {
    if (const auto* p = std::any_cast<double>(&v)) {
        out = *p;
        return true;
    }
    if (const auto* p = std::any_cast<float>(&v)) {
        out = *p;
        return true;
    }
    if (const auto* p = std::any_cast<int>(&v)) {
        out = *p;
        return true;
    }
    if (const auto* p = std::any_cast<unsigned>(&v)) {
        out = *p;
        return true;
    }
    if (const auto* p = std::any_cast<long>(&v)) {
        out = static_cast<double>(*p);
        return true;
    }
    if (const auto* p = std::any_cast<long long>(&v)) {
        out = static_cast<double>(*p);
        return true;
    }
    if (const auto* p = std::any_cast<unsigned long>(&v)) {
        out = static_cast<double>(*p);
        return true;
    }
    // A flag counts as a number, 1 or 0, so fromValue can pass true to an int parameter.
    if (const auto* p = std::any_cast<bool>(&v)) {
        out = *p ? 1 : 0;
        return true;
    }
    return false;
}

} // namespace detail

bool valueToBool(const Value& v) {
    if (!v.has_value()) return false;
    if (const auto* b = std::any_cast<bool>(&v)) return *b;
    double d = 0;
    if (detail::numberFrom(v, d)) return d != 0;
    // A null shared_ptr<IReflect> held in the value is not empty, so it is tested here and reads
    // false.
    if (const auto* obj = std::any_cast<std::shared_ptr<IReflect>>(&v)) return *obj != nullptr;
    // Any other held type, such as a string, reads true.
    return true;
}

} // namespace corecode
