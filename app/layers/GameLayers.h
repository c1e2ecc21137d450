#pragma once

namespace platform::app {
class Application;
class Backend;
} // namespace platform::app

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

struct GameOptions {
    // Trace lines also on standard output (they always go to the log beside the saves).
    bool traceToStandardOutput = false;
};

// The whole life of the game in a window of `backend`: the layers installed, the loop run until
// the player quits (the window closed, SIGTERM or SIGHUP, the menu's Exit), then endGame. Returns the
// exit status for main. When the display is lost, or a library calls exit(), endGame runs there and
// the process ends without returning (status 1, or the library's).
int runGame(platform::app::Backend& backend, const GameOptions& options);

// Ends a game whose loop has stopped: the window goes at once, the changes the save stores have not
// written yet and the saves still on their way reach the disk, then every layer's state is cleared
// (the current scene and the layers first, the engine's lists last), so no game object is left for
// the static destructors, which run in no order we control. The game harness ends its games this
// way too.
void endGame(platform::app::Application& app);

// The trace log's name in the save folder, and the size it is kept under.
inline constexpr const char* TRACE_LOG = "quillane.log";
inline constexpr unsigned TRACE_LOG_LIMIT = 1 << 20;

} // namespace quillane
