#pragma once
#include "engine/UniformRandom.h"

namespace framework::effects {

// The effects' uniform random number in [0, 1); tests inject the source so runs repeat.
inline double unitRandom() { return corecode::UniformRandom::next(); }

} // namespace framework::effects
