#pragma once
#include "framework/kit/Actions.h"

#include <string>

// The car's sounds, all in the moorside's folder.
namespace moorside {
inline kit::Sound sound(const std::string& id) { return {id, "SFX/moorside_scene/" + id + ".ogg"}; }
} // namespace moorside
