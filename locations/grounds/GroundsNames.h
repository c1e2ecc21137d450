#pragma once

// Names the grounds' locations share with each other and with the house: scene classes,
// progress keys read in more than one place, and sounds. A misspelt one is a compile error.
namespace grounds {

namespace scene {} // namespace scene

} // namespace grounds
