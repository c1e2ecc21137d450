#pragma once
// Shared pieces of the child's bedroom's walks on the demo data.
#include "tests/locations/grounds/GroundsSteps.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace childroom {

// Points on a circle about a clip's origin, from one angle to another (degrees, 5 degrees apart),
// in the clip's own coordinates: a drag that turns a handle.
inline std::vector<std::pair<double, double>> arc(double radius, double from, double to) {
    std::vector<std::pair<double, double>> points;
    const int n = static_cast<int>(std::ceil(std::abs(to - from) / 5));
    for (int i = 0; i <= n; ++i) {
        const double a = (from + (to - from) * i / n) * std::numbers::pi / 180;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

// The child's door handle points left from its pivot; pushed down, it turns anticlockwise.
inline void pushHandle(testsupport::GameHarness& game) { game.drag("scene/handle", arc(200, 180, 140)); }

} // namespace childroom
