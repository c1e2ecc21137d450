#pragma once

namespace framework {

// Installs the framework's managers at their places in the game's start-up (the scene manager,
// the caption bar, the progress store and the request for the first scene) and registers the
// framework's classes by name.
void installStartupSteps();

// Clears every static the framework keeps (registered scene classes, swap hooks), for a new
// start in the same process.
void resetState();

} // namespace framework
