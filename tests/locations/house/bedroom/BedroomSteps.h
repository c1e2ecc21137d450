#pragma once
// Shared pieces of the main bedroom's and the telephone's tests on the demo data.
#include "locations/house/bedroom/CPhoneDial.h"
#include "locations/house/bedroom/CPhone_scene.h"
#include "locations/house/bedroom/RotaryDial.h"
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace bedroom {

inline std::shared_ptr<CPhone_scene> phone() {
    return CG::scenes ? std::dynamic_pointer_cast<CPhone_scene>(CG::scenes->m_CurrentScene) : nullptr;
}

// The hole of a digit on the dial.
inline int holeOf(int digit) {
    const auto& digits = RotaryDial::kDigits;
    return static_cast<int>(std::find(digits.begin(), digits.end(), digit) - digits.begin());
}

// A point on the dial's ring at an angle (degrees, clockwise from the right), in the dial's own
// coordinates while it rests.
inline std::pair<double, double> onRing(double degrees, double radius = 150) {
    const double a = degrees * M_PI / 180;
    return {radius * std::cos(a), radius * std::sin(a)};
}

// The mouse path of a turn from the middle of the digit's hole round to `to` degrees past the
// press point's start (the stop is at 60 degrees, one turn on: 420), 20 degrees a frame.
inline std::vector<std::pair<double, double>> turnPath(int digit, double to = 425) {
    const double start = 75 + 31 * holeOf(digit) + 15.5;
    std::vector<std::pair<double, double>> points;
    for (double a = start; a < to; a += 20) points.push_back(onRing(a));
    points.push_back(onRing(to));
    return points;
}

// Dials a digit with the mouse as a player does: a finger in its hole, the dial turned round to the
// stop, then left to turn back to rest.
inline void dialDigit(testsupport::GameHarness& game, int digit) {
    game.drag("scene/dial", turnPath(digit));
    for (int i = 0; i < 90 && phone() && phone()->dial && phone()->dial->dial().turn() != 0; ++i) game.runFrames(1);
}

inline void dialNumber(testsupport::GameHarness& game, const std::vector<int>& digits) {
    for (const int digit : digits) dialDigit(game, digit);
}

// The telephone's recordings played since the index of soundsPlayed(), in order.
inline std::vector<std::string> recordingsSince(const testsupport::GameHarness& game, std::size_t from) {
    std::vector<std::string> ids;
    for (std::size_t i = from; i < game.soundsPlayed().size(); ++i) {
        const std::string& id = game.soundsPlayed()[i];
        const bool call = id == "emergency" || id == "speaking_clock" || id == "german";
        const bool word = id.rfind("phone_", 0) == 0 && id.rfind("phone_dial", 0) != 0;
        if (call || word || id.rfind("phonetics", 0) == 0) ids.push_back(id);
    }
    return ids;
}

} // namespace bedroom
