/*
 * Easing curves over k in 0..1; the elastic ones return closures that hold their amplitude, period
 * and phase shift.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {

double Easing::quadInOut(double k) {
    k *= 2;
    if (k < 1) return 0.5 * k * k;
    k -= 1;
    return -0.5 * (k * (k - 2) - 1);
}

// 2^(10(k-1)) is 2^-10 at k = 0, not 0, so the endpoints are pinned exactly.
double Easing::expoIn(double k) { return k == 0 ? 0 : std::pow(2, 10 * (k - 1)); }
double Easing::expoOut(double k) { return k == 1 ? 1 : 1 - std::pow(2, -10 * k); }

double Easing::expoInOut(double k) {
    if (k == 0 || k == 1) return k;
    k *= 2;
    if (k < 1) return 0.5 * std::pow(2, 10 * (k - 1));
    return 0.5 * (2 - std::pow(2, -10 * (k - 1)));
}

EaseFunction Easing::elasticIn(double amplitude, double period) {
    const double a = std::max(1.0, amplitude);
    const double p = period > 0 ? period : 0.4;
    // asin(1 / a) is defined because a is at least 1. With the default amplitude 0.1, a is 1 and s
    // is 0.4 / 4 = 0.1; a non-positive or NaN period falls back to 0.4.
    const double s = a == 1 ? p / 4 : p / (2 * M_PI) * std::asin(1 / a);
    return [a, p, s](double k) {
        if (k == 0 || k == 1) return k;
        k -= 1;
        return -(a * std::pow(2, 10 * k) * std::sin((k - s) * (2 * M_PI) / p));
    };
}

EaseFunction Easing::elasticOut(double amplitude, double period) {
    const double a = std::max(1.0, amplitude);
    const double p = period > 0 ? period : 0.4;
    const double s = a == 1 ? p / 4 : p / (2 * M_PI) * std::asin(1 / a);
    return [a, p, s](double k) {
        if (k == 0 || k == 1) return k;
        return a * std::pow(2, -10 * k) * std::sin((k - s) * (2 * M_PI) / p) + 1;
    };
}

} // namespace platform::tween
