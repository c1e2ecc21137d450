#pragma once
#include "engine/reflect/CObject.h"
#include "framework/kit/State.h"

#include <memory>
#include <string>
#include <vector>

namespace flash::display {
class DisplayObjectContainer;
class MovieClip;
} // namespace flash::display

namespace kit {

// The live objects of one table row: the hotspots, animations and scene items made from a State
// on the children of one clip, disposed together when the row is left.
class Wiring {
public:
    Wiring() = default;
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
    ~Wiring() { dispose(); }

    // Makes the row's hotspots, animations and items on the container's children and plays its
    // sounds. A child that is missing is traced by the lookup and skipped.
    void build(const State& state, const flash::display::DisplayObjectContainer* container);
    // Keeps an object made by hand, so it goes with the row.
    void keep(std::shared_ptr<corecode::CObject> object);
    // Disposes everything, last made first; safe to call twice.
    void dispose();

    bool empty() const { return m_objects.empty(); }

private:
    std::vector<std::shared_ptr<corecode::CObject>> m_objects;
};

} // namespace kit
