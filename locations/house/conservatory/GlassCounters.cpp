/*
 * Turns raw counter values into stored values, caption tags, blood keys and sound ids.
 */
#include "locations/house/conservatory/GlassCounters.h"

namespace conservatory {

namespace {
std::string whole(double n) { return std::to_string(static_cast<long long>(n)); }
} // namespace

TouchCaption touchCaption(double touches) {
    if (touches == 1) return {touches, "conserv1"};
    if (touches >= 2 && touches <= 5) return {touches, "conserv" + whole(touches + 1)};
    // Past 5 the counter is stored as 2, so touch 6 says conserv3 and the next counted touch, 3,
    // says conserv4.
    if (touches > 5) return {2, "conserv3"};
    return {touches, ""};
}

std::optional<std::string> bloodKey(double touches) {
    if (touches >= 2 && touches <= 6) return "FS_glassBlood" + whole(touches - 1);
    return std::nullopt;
}

PullSound pullSound(double turn) {
    if (turn > 2) return {0, "pull_glass3"};
    return {turn, "pull_glass" + whole(turn)};
}

} // namespace conservatory
