#pragma once
#include <functional>

namespace platform::tween {

// Maps the elapsed fraction k (0..1) to the eased fraction.
using EaseFunction = std::function<double(double)>;

struct Easing {
    static double linear(double k) { return k; }
    static double quadIn(double k) { return k * k; }
    static double quadOut(double k) { return -k * (k - 2); }
    static double quadInOut(double k);
    static double expoIn(double k);
    static double expoOut(double k);
    static double expoInOut(double k);
    // Amplitudes below 1 act as 1, and the phase shift is period / 4.
    static EaseFunction elasticIn(double amplitude = 0.1, double period = 0.4);
    static EaseFunction elasticOut(double amplitude = 0.1, double period = 0.4);
};

} // namespace platform::tween
