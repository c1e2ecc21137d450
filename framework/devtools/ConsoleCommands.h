#pragma once

namespace framework {

// Hands the developer console's commands the scene manager, the progress store and the inventory,
// and has a scene change drop the old scene's puzzle skip. Part of the framework's start-up.
void installConsoleCommands();

} // namespace framework
