#pragma once

// The one way the game's layers join the program, shared by the game and the test harness.
//
// A layer above the engine (the SWF engine today; the adventure framework and the locations next)
// has one start-up function that installs its managers at their start-up steps, registers its
// classes by name and installs the engine hooks it owns, and one reset function, next to what it
// clears, for the state it keeps for the whole process. A new layer adds one line to each of the
// two functions below.
namespace quillane {

// Installs every layer's start-up, before the start-up shell runs.
void installGameLayers();

// Clears all process-wide state of every layer, top layer first (upper layers hold objects of
// the lower ones): afterwards the process is as if no game had started. The game harness calls
// it before and after each game.
void resetGlobalState();

} // namespace quillane
