#pragma once

namespace framework {

// Hands the developer console's commands the scene manager, the progress store and the inventory.
// Part of the framework's start-up (a scene change dropping the puzzle skip is among its swap hooks).
void installConsoleCommands();

} // namespace framework
