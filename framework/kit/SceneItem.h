#pragma once
#include "framework/kit/Actions.h"

#include <memory>
#include <string>

namespace corecode {
class CObject;
}
namespace flash::display {
class MovieClip;
}

namespace kit {

// An inventory item lying on a clip of a scene (CItemInScene) with its pick-up callback.
std::shared_ptr<corecode::CObject> makeSceneItem(std::shared_ptr<flash::display::MovieClip> clip,
                                                 const std::string& name, Action onTaken);

} // namespace kit
