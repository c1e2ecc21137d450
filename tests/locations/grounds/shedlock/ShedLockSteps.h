#pragma once
// The shed lock's close-up on the demo data: its puzzle's blocks and the moves that open it.
#include "tests/locations/house/groundfloor/GroundFloorSteps.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace shedlock {

inline constexpr const char* kPuzzle = "scene/FS_shedLock/puzzle";
inline constexpr double kCell = 77;

inline std::string block(const std::string& name) { return std::string(kPuzzle) + "/" + name; }

// Drags a block of the puzzle by (dx, dy) pixels with the finger, 11 px a frame, and lets go.
inline void slide(testsupport::GameHarness& game, const std::string& name, double dx, double dy) {
    const int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy)) / 11) + 1;
    std::vector<std::pair<double, double>> path;
    for (int i = 0; i <= steps; ++i) path.emplace_back(30 + dx * i / steps, 30 + dy * i / steps);
    path.push_back(path.back()); // a frame for the block to catch up with the finger
    game.drag(block(name), path);
}

// The demo layout's way out: b right, a up, d right, c down; then the green block to column 0.
inline void clearTheWay(testsupport::GameHarness& game) {
    slide(game, "b", kCell, 0);
    slide(game, "a", 0, -kCell);
    slide(game, "d", kCell, 0);
    slide(game, "c", 0, kCell);
}

inline void slideGreenOut(testsupport::GameHarness& game) { slide(game, "green", -4 * kCell, 0); }

} // namespace shedlock
