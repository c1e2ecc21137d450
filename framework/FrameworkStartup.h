#pragma once

namespace framework {

// Installs the framework's managers at their places in the game's start-up (the scene manager,
// the caption bar, the progress store and the request for the first scene) and registers the
// framework's classes by name.
void installStartupSteps();

// Tells the scene manager what a scene change closes (the dialogs that outlive scenes). Run at
// the hints' step; a test that makes its own managers calls it too.
void installSwapHooks();

// Clears every static the framework keeps (registered scene classes, swap hooks), for a new
// start in the same process.
void resetState();

} // namespace framework
