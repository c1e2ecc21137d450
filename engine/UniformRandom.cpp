#include "engine/UniformRandom.h"

#include <random>

namespace corecode {

namespace {

std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}

double defaultNext() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

} // namespace

double UniformRandom::next() {
    const double r = source() ? source()() : defaultNext();
    // An injected source must still never yield 1 or more (callers floor r * n).
    return (r >= 0.0 && r < 1.0) ? r : 0.0;
}

void UniformRandom::setSource(std::function<double()> s) { source() = std::move(s); }

} // namespace corecode
