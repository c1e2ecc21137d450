#pragma once
#include <functional>

namespace corecode {

// The uniform random number in [0, 1) that seeds CRandom and serves the random helpers.
// Tests inject a source so their runs repeat.
class UniformRandom {
public:
    static double next();
    // An empty function restores the default generator.
    static void setSource(std::function<double()> source);
};

} // namespace corecode
