#pragma once
// Pointer paths for the harness's drags.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace testsupport {

// Points on a circle about a widget's pivot, in its own coordinates: from `from` to `to` degrees,
// 5 degrees apart (a turning handle, a swinging cover).
inline std::vector<std::pair<double, double>> arc(double radius, double from, double to) {
    std::vector<std::pair<double, double>> points;
    const int n = static_cast<int>(std::ceil(std::abs(to - from) / 5));
    for (int i = 0; i <= n; ++i) {
        const double a = (from + (to - from) * i / n) * std::numbers::pi / 180;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

} // namespace testsupport
