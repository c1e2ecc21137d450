/*
 * Resolves a named direct child as a movie clip, tracing a distinct message for a null container,
 * a missing child and a child of another type, with CFunctions::describe giving the container's
 * text.
 */
#include "engine/CFunctionsb.h"

#include "engine/CFunctions.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

std::shared_ptr<flash::display::MovieClip>
CFunctionsb::getChildAsMovieClip(const flash::display::DisplayObjectContainer* container, const std::string& name) {
    if (!container) {
        flash::utils::trace("null does not contain child " + name);
        return nullptr;
    }
    const flash::display::DisplayObjectPtr child = container->getChildByName(name);
    if (!child) {
        flash::utils::trace(CFunctions::describe(container) + " does not contain child " + name);
        return nullptr;
    }
    auto clip = std::dynamic_pointer_cast<flash::display::MovieClip>(child);
    if (!clip) flash::utils::trace(CFunctions::describe(container) + " child " + name + " is not a movie clip");
    return clip;
}
