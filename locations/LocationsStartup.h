#pragma once
#include <string>
#include <vector>

namespace locations {

// Registers every location scene class by name at the start-up's class step.
void installStartupSteps();

// The scene classes this layer registers.
const std::vector<std::string>& registeredScenes();

// Clears what the locations keep for the whole process.
void resetState();

} // namespace locations
