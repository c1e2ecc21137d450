#pragma once
#include "framework/kit/Actions.h"

// The bathroom's sounds that more than one of its places plays.
namespace house::bathroom {
inline const kit::Sound kFloorSmash{"smash_bathroomfloor1", "SFX/bathroom_scene/smash_bathroomfloor1.ogg"};
} // namespace house::bathroom
