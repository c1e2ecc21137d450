#pragma once
#include <string>
#include <vector>

namespace locations {

// Registers every location scene class by name at the start-up's class step.
void installStartupSteps();

// Scene classes that links already name but that are not built yet. The list shrinks to empty
// as the locations arrive; a link to a name on neither list is a test failure.
const std::vector<std::string>& scenesStillToBuild();

// The scene classes this layer registers.
const std::vector<std::string>& registeredScenes();

// Clears what the locations keep for the whole process.
void resetState();

} // namespace locations
