#pragma once
// The ways between the game's scenes as the player takes them: a hotspot in one scene that leads
// to another (some only while an object shows a given state), or the GUI bar's back button. A walk
// names the scene it wants next; goTo() finds the shortest way there from the current scene and
// takes it by clicks.
#include "tests/support/GameHarness.h"

#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

struct Way {
    const char* from;
    // The hotspot's path, or kBack for the back button.
    const char* via;
    const char* to;
    // Only while this frame-saved object shows this frame.
    const char* whileKey = nullptr;
    int whileFrame = 0;
};

inline constexpr const char* kBack = "gui/backlink";

const std::vector<Way>& ways();

// The clicks from the current scene to `scene` along the shortest open way; none when the player
// is there already, nullopt when no way is open.
std::optional<std::vector<Way>> route(const std::string& from, const std::string& scene);

// Walks there by clicks, one scene change at a time (a door that opens on its first click is
// clicked again). Fails the test when there is no way or a click leads elsewhere.
void goTo(testsupport::GameHarness& game, const std::string& scene);

} // namespace walkthrough
