#pragma once

// Names the house's locations share with each other and with other areas: scene classes,
// progress keys read in more than one place, and sounds. A misspelt one is a compile error.
namespace house {

namespace scene {
inline constexpr const char* Cellar = "CCellar_scene";
inline constexpr const char* CellarUnderDoor = "CCellarUnderDoor_scene";
inline constexpr const char* CellarDoorLock = "CCellarDoorLock_scene";
inline constexpr const char* Prelobby = "CPrelobby_scene";
} // namespace scene

namespace key {
// The cellar door's three pictures: the door, the newspaper under it and the keyhole.
inline constexpr const char* cellarDoor = "FS_cellarDoor";
inline constexpr const char* newspaper = "FS_newspaper";
inline constexpr const char* cellarKeyhole = "FS_cellarKeyhole";
} // namespace key

} // namespace house
