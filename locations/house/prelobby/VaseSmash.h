#pragma once
#include "framework/kit/Actions.h"

// What both places the vase can be smashed from share.
inline const kit::Sound kSmashPot{"smash_pot", "SFX/prelobby_scene/smash_pot.ogg"};

// The hammer has two uses (the vase, the kitchen door's nails): it leaves the inventory here only
// when the kitchen door has had its use already. True when it left.
bool releaseHammerIfDone();
