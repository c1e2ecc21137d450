/*
 * One fuse box screw as a three-frame object: the screwdriver dropped on frame 1 starts the
 * unscrew animation on frame 2, and the end of that animation sets frame 3. The owner's callback
 * hears of each step.
 */
#include "locations/house/fusebox/CFuseboxScrew.h"

#include "locations/Items.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFuseboxScrew, kit::FrameObject, {"done", corecode::method(&CFuseboxScrew::done)},
                 {"onAnimDone", corecode::method(&CFuseboxScrew::onAnimDone)},
                 {"onDrop", corecode::method(&CFuseboxScrew::onDrop)},
                 {"onClick", corecode::method(&CFuseboxScrew::onClick)})

namespace {
const kit::Sound kUnscrew{"unscrew", "SFX/shared/unscrew.ogg"};
}

CFuseboxScrew::CFuseboxScrew(std::shared_ptr<flash::display::MovieClip> clip, std::function<void(bool)> callback)
    : FrameObject(std::move(clip)), m_cbFunc(std::move(callback)) {}

kit::States CFuseboxScrew::states() {
    return {
        kit::state(1).link("screw_link", [this] { onClick(); }).drop(item::screwdriver, [this] { onDrop(); }),
        kit::state(2).anim("anim", [this] { onAnimDone(); }).sound(kUnscrew),
        kit::state(3),
    };
}

// Reads the live frame, not the stored one, so a screw that is still animating is not done.
bool CFuseboxScrew::done() { return frame() == 3; }

void CFuseboxScrew::onClick() {}

void CFuseboxScrew::onDrop() {
    flash::utils::trace("unscrewing " + m_szName);
    animateThenStore(2, 3);
    if (m_cbFunc) m_cbFunc(false);
}

void CFuseboxScrew::onAnimDone() {
    flash::utils::trace("unscrewed " + m_szName);
    // The frame is set before the callback, so the owner's done() check already sees this screw as
    // out.
    setFrame(3);
    if (m_cbFunc) m_cbFunc(true);
}
