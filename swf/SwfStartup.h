#pragma once
#include <string>

namespace swfnew {

// Installs the asset loader, the image budget and the loading of both art libraries at their
// places in the game's start-up. A library that cannot be loaded stops the start-up with a
// message on standard error and a non-zero exit status, instead of a black window.
// Also gives the mouse its catcher clip, the library symbol "assets:CLink_mc".
void installStartupSteps();

// Clears what this layer keeps for the whole process: the decoded-image budget and the asset
// loader with its libraries. Part of the one reset of the game's global state.
void resetSwfState();

// The exit status used when an art library cannot be loaded.
constexpr int kExitArtLibraryFailed = 3;

} // namespace swfnew
