#pragma once
#include "engine/reflect/MethodTable.h"

#include <string>

namespace corecode {

// An object whose methods can be looked up and called by name (callbacks by method name,
// calling "destructor" down a display tree). Plain engine objects get it through CObject;
// display classes of the game derive from their display base and from this.
class IReflect {
public:
    virtual ~IReflect() = default;
    static const MethodTable& classMethods() { return MethodTable::empty(); }
    virtual const MethodTable& methodTable() const { return MethodTable::empty(); }
    // The object's string form in trace lines.
    virtual std::string toString() const { return "[object " + methodTable().className() + "]"; }
};

} // namespace corecode

// In a class body: declares the class's method table.
#define CORECODE_REFLECT                                                                                               \
public:                                                                                                                \
    static const ::corecode::MethodTable& classMethods();                                                              \
    const ::corecode::MethodTable& methodTable() const override { return classMethods(); }

// In the class's source file: lists the methods callable by name, e.g.
//   CORECODE_METHODS(CFoo, CBar, {"destructor", corecode::method(&CFoo::destructor)})
// The base is the nearest base class that has a table (corecode::CObject at the root).
#define CORECODE_METHODS(Class, Base, ...)                                                                             \
    const ::corecode::MethodTable& Class::classMethods() {                                                             \
        static const ::corecode::MethodTable table(#Class, &Base::classMethods(), {__VA_ARGS__});                      \
        return table;                                                                                                  \
    }
