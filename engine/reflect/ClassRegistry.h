#pragma once
#include "engine/reflect/IReflect.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace corecode {

// Classes creatable by name (every scene is made from its class name). Filled at start-up.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<IReflect>()>;

    static void add(const std::string& className, Factory factory);
    // Registers T under its name; instances are constructed, then init() runs when T has one.
    template <class T>
    static void add(const std::string& className) {
        add(className, []() -> std::shared_ptr<IReflect> {
            auto obj = std::make_shared<T>();
            if constexpr (requires { obj->init(); }) obj->init();
            return obj;
        });
    }
    static bool has(const std::string& className);
    // The factory of that name, or an empty function.
    static Factory find(const std::string& className);
    static void clear();
};

} // namespace corecode
