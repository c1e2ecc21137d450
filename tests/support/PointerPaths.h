#pragma once
// Pointer paths for the harness's drags.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace testsupport {

// Points on a circle about a widget's pivot, in its own coordinates: from `from` to `to` degrees,
// `step` degrees apart (a turning handle, a swinging cover).
inline std::vector<std::pair<double, double>> arc(double radius, double from, double to, double step = 5) {
    std::vector<std::pair<double, double>> points;
    const int n = static_cast<int>(std::ceil(std::abs(to - from) / step));
    for (int i = 0; i <= n; ++i) {
        const double a = (from + (to - from) * i / n) * std::numbers::pi / 180;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

// Points on a straight line from a widget's press point to (dx, dy) off it, in its own
// coordinates, at most `step` pixels apart (a pushed lever, a rolled barrel).
inline std::vector<std::pair<double, double>> line(double dx, double dy, double step) {
    std::vector<std::pair<double, double>> points;
    const int n = static_cast<int>(std::ceil(std::hypot(dx, dy) / step));
    for (int i = 0; i <= n; ++i) points.emplace_back(dx * i / n, dy * i / n);
    return points;
}

} // namespace testsupport
