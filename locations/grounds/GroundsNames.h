#pragma once

// Names the grounds' locations share with each other and with the house: scene classes,
// progress keys read in more than one place, and sounds. A misspelt one is a compile error.
namespace grounds {

namespace scene {
// The garden behind the kitchen's back door.
inline constexpr const char* Garden = "CGarden_scene";
} // namespace scene

} // namespace grounds
