#pragma once

namespace framework {

// Registers the front-end scenes by class name: the splash, the title, the options, the credits
// and the opening and ending videos.
void registerFrontEndScenes();

} // namespace framework
