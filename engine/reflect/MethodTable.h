#pragma once
#include "engine/reflect/Value.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace corecode {

class IReflect;

// Calls one method of an object with an argument list; returns the method's result (empty for
// a method without one). Sets ok to false, without calling, when the arguments do not fit.
using Invoker = std::function<Value(IReflect& self, const Args& args, bool& ok)>;

// The methods of one class that can be called by name, chained to its base class's table.
// A class that is called by name lists its callable methods once (see CORECODE_METHODS).
class MethodTable {
public:
    MethodTable(std::string className, const MethodTable* base,
                std::initializer_list<std::pair<const std::string, Invoker>> methods);

    const std::string& className() const { return m_className; }
    const MethodTable* base() const { return m_base; }
    // The method of that exact name, looked up in this class first, then in its bases.
    const Invoker* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

    // The table of classes that declare no callable methods of their own.
    static const MethodTable& empty();

private:
    std::string m_className;
    const MethodTable* m_base;
    std::unordered_map<std::string, Invoker> m_methods;
};

namespace detail {

template <class C, class R, class... A, std::size_t... I>
Value invokeWith(C& obj, R (C::*fn)(A...), const Args& args, bool& ok, std::index_sequence<I...>) {
    std::tuple<std::remove_cvref_t<A>...> converted;
    // Missing trailing arguments read as empty values, as a dynamic call would pass null.
    static const Value none;
    ok = (fromValue(I < args.size() ? args[I] : none, std::get<I>(converted)) && ...);
    if (!ok) return Value{};
    if constexpr (std::is_void_v<R>) {
        (obj.*fn)(std::get<I>(converted)...);
        return Value{};
    } else {
        return Value((obj.*fn)(std::get<I>(converted)...));
    }
}

} // namespace detail

// Makes an invoker from a member function; the object is cast to the declaring class.
template <class C, class R, class... A>
Invoker method(R (C::*fn)(A...)) {
    return [fn](IReflect& self, const Args& args, bool& ok) -> Value {
        auto* obj = dynamic_cast<C*>(&self);
        if (!obj) {
            ok = false;
            return Value{};
        }
        return detail::invokeWith(*obj, fn, args, ok, std::index_sequence_for<A...>{});
    };
}

} // namespace corecode
