#pragma once
#include "engine/reflect/IReflect.h"
#include "engine/reflect/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace flash::display {
class DisplayObject;
class DisplayObjectContainer;
} // namespace flash::display

// The game's shared helpers. All static.
class CFunctions {
public:
    // Releases an object's members: each one that holds an object has its "destructor" called
    // (when its class has one) and is then cleared; texts and arrays are cleared; numbers and
    // flags are left alone. List the members in declaration order; they are released last
    // first. A class releases its own members before its base class's.
    template <class... Fields>
    static void destroyMembers(Fields&... fields) {
        releaseReversed(fields...);
    }
    // The same for one member.
    template <class Field>
    static void destroyMember(Field& field) {
        release(field);
    }

    // An instance of the class registered under that name, or null with a trace.
    static std::shared_ptr<corecode::IReflect> createInstanceByClassName(const std::string& className);
    static void setStageToFullScreen(bool fullScreen);
    // The object and every ancestor are visible.
    static bool isVisible(const flash::display::DisplayObject* obj);
    // The same object, or a descendant of the container at any depth.
    static bool contains(const flash::display::DisplayObjectContainer* container,
                         const flash::display::DisplayObject* obj);
    // Wraps a counter by one step in either direction: maximum becomes minimum, below minimum
    // becomes maximum - 1.
    static int loopVal(int value, int increment, int maximum, int minimum = 0);
    // An integer from minimum up to, not including, maximum.
    static int getRandNum(int minimum, int maximum);
    // Easing of t in [0, 1]: type "Strong", "Regular" or "Weak"; direction "in", "out",
    // "inout" or "outin". An unknown direction gives t, an unknown type 0.
    static double getEaseVal(double t, std::string_view type = "Strong", std::string_view direction = "in");
    static corecode::Value CallDestructorOnAll(flash::display::DisplayObject* obj);
    // Calls the method by name on every container of the tree that has it, each container before
    // its children. With stop, the first true result ends the walk and is returned.
    static corecode::Value findFunctionAndCall(flash::display::DisplayObject* obj, std::string_view name,
                                               bool stop = false);
    // The object's string form for trace lines.
    static std::string describe(const flash::display::DisplayObject* obj);

private:
    static void callDestructor(corecode::IReflect* obj);

    template <class T>
    static void release(std::shared_ptr<T>& field) {
        if (!field) return;
        // Held across the call: the member's destructor may clear this very field.
        const std::shared_ptr<T> held = field;
        if constexpr (std::is_base_of_v<corecode::IReflect, T>) {
            callDestructor(held.get());
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* r = dynamic_cast<corecode::IReflect*>(held.get()))
                callDestructor(r);
            else if constexpr (requires { held->destructor(); })
                held->destructor();
        } else if constexpr (requires { held->destructor(); }) {
            held->destructor();
        }
        field = nullptr;
    }
    static void release(std::string& field) { field.clear(); }
    template <class T>
    static void release(std::vector<T>& field) {
        field.clear();
    }
    // Numbers and flags are not released.
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    static void release(T&) {}

    static void releaseReversed() {}
    template <class First, class... Rest>
    static void releaseReversed(First& first, Rest&... rest) {
        releaseReversed(rest...);
        release(first);
    }
};
