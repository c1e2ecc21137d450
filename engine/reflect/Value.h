#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace corecode {

class IReflect;

// A dynamically typed value for calls by method name: the parameter of a callback and the
// elements of a fixed argument list. Objects travel as std::shared_ptr<IReflect> so that a
// receiver can take any derived pointer type.
using Value = std::any;
using Args = std::vector<Value>;

// Wraps an object for a call by name (null stays an empty value).
template <class T>
Value objectValue(const std::shared_ptr<T>& obj) {
    if (!obj) return Value{};
    return Value(std::static_pointer_cast<IReflect>(obj));
}

// Reads a value as a truth value: a flag as it is, a number when not 0, nothing as false,
// and any other value as true.
bool valueToBool(const Value& v);

namespace detail {

bool numberFrom(const Value& v, double& out);

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using element = T;
};

} // namespace detail

// Converts a value to the parameter type of a method. An empty value gives the type's empty
// value (null, 0, ""); numbers convert among themselves; objects cast down to the wanted class.
// Returns false when the value cannot become a T.
template <class T>
bool fromValue(const Value& v, T& out) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) {
        out = v;
        return true;
    } else {
        if (!v.has_value()) {
            out = U{};
            return true;
        }
        if (const U* exact = std::any_cast<U>(&v)) {
            out = *exact;
            return true;
        }
        if constexpr (std::is_arithmetic_v<U>) {
            double d = 0;
            if (!detail::numberFrom(v, d)) return false;
            out = static_cast<U>(d);
            return true;
        } else if constexpr (std::is_same_v<U, std::string>) {
            if (const auto* c = std::any_cast<const char*>(&v)) {
                out = *c ? *c : "";
                return true;
            }
            return false;
        } else if constexpr (detail::IsSharedPtr<U>::value) {
            using E = typename detail::IsSharedPtr<U>::element;
            if (const auto* obj = std::any_cast<std::shared_ptr<IReflect>>(&v)) {
                if constexpr (std::is_polymorphic_v<E>) {
                    out = std::dynamic_pointer_cast<E>(*obj);
                    return out != nullptr || *obj == nullptr;
                }
            }
            return false;
        } else {
            return false;
        }
    }
}

} // namespace corecode
