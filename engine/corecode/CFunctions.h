#pragma once
#include "engine/CFunctions.h"
#include "engine/CFunctionsb.h"

namespace corecode {

// The engine's helper library: the game's helpers plus the named-child lookup.
class CFunctions : public ::CFunctions {
public:
    static std::shared_ptr<flash::display::MovieClip>
    getChildAsMovieClip(const flash::display::DisplayObjectContainer* container, const std::string& name) {
        return CFunctionsb::getChildAsMovieClip(container, name);
    }
};

} // namespace corecode
