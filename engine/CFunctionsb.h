#pragma once
#include <memory>
#include <string>

namespace flash::display {
class DisplayObjectContainer;
class MovieClip;
} // namespace flash::display

// The named-child lookup nearly every location uses.
class CFunctionsb {
public:
    // The direct child of that name as a movie clip; null, with a trace, when there is none or
    // when the child is not a movie clip.
    static std::shared_ptr<flash::display::MovieClip>
    getChildAsMovieClip(const flash::display::DisplayObjectContainer* container, const std::string& name);
    // Disposes a hotspot, if there is one.
    template <class Link>
    static void clearLink(const std::shared_ptr<Link>& link) {
        if (link) link->destructor();
    }
};
