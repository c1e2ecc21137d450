#pragma once
#include "framework/kit/FrameObject.h"

#include <string>

namespace kit {

// A door whose one hotspot opens it on the first click (state 2, with its sound) and walks
// through on the next: the bathroom, bedroom and wardrobe doors.
class OpenThenEnterDoor : public FrameObject {
    CORECODE_REFLECT
public:
    OpenThenEnterDoor(std::shared_ptr<flash::display::MovieClip> clip, std::string linkChild, std::string target,
                      Sound openSound = {"generic_door_open_small", "SFX/shared/generic_door_open_small.ogg"});

protected:
    State always() override;

private:
    void onDoorClicked();

    std::string m_szLinkChild;
    std::string m_szTarget;
    Sound m_openSound;
};

} // namespace kit
