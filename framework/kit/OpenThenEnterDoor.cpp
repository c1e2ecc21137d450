/*
 * Wires one always-present link that either opens the door or changes scene, depending on the
 * frame shown; the target scene is noted at construction.
 */
#include "framework/kit/OpenThenEnterDoor.h"

CORECODE_METHODS(kit::OpenThenEnterDoor, kit::FrameObject)

namespace kit {

OpenThenEnterDoor::OpenThenEnterDoor(std::shared_ptr<flash::display::MovieClip> clip, std::string linkChild,
                                     std::string target, Sound openSound)
    : FrameObject(std::move(clip)), m_szLinkChild(std::move(linkChild)), m_szTarget(std::move(target)),
      m_openSound(std::move(openSound)) {
    noteSceneTarget(m_szTarget);
}

State OpenThenEnterDoor::always() {
    return State().link(m_szLinkChild, [this] { onDoorClicked(); });
}

void OpenThenEnterDoor::onDoorClicked() {
    // Any frame other than 1 walks through, so a door stored open enters on its first click.
    if (frame() == 1) {
        setFrame(2);
        play(m_openSound);
    } else {
        gotoScene(m_szTarget);
    }
}

} // namespace kit
