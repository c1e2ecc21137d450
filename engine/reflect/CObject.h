#pragma once
#include "engine/reflect/IReflect.h"

#include <memory>
#include <utility>

namespace corecode {

// Base of the engine's and the game's plain objects. Objects are held by std::shared_ptr and
// made with create<T>(...), which constructs and then calls init(): work that needs the
// object's own shared pointer (registering callbacks, joining lists) belongs in init().
// destructor() is the explicit, idempotent dispose; it never frees the object.
class CObject : public IReflect, public std::enable_shared_from_this<CObject> {
    CORECODE_REFLECT
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    ~CObject() override = default;

    virtual void init() {}
    virtual void destructor() {}

    // This object's own shared pointer, cast to its class; null while it is not held by one.
    template <class T>
    std::shared_ptr<T> self() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }
};

// Constructs a T, then runs its init(), so the virtual hooks of the full class run.
template <class T, class... A>
std::shared_ptr<T> create(A&&... args) {
    auto obj = std::make_shared<T>(std::forward<A>(args)...);
    obj->init();
    return obj;
}

} // namespace corecode
