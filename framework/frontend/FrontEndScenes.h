#pragma once

namespace framework {

// Registers the front-end scenes by class name: the splash, the title, the options and the credits.
void registerFrontEndScenes();

} // namespace framework
