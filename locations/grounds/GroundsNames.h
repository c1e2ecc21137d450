#pragma once

// Names the grounds' locations share with each other and with the house: scene classes,
// progress keys read in more than one place, and sounds. A misspelt one is a compile error.
namespace grounds {

namespace scene {} // namespace scene

// The shed lock and the tool shed's lock box, and the yard and shed they belong to.
namespace scene {
inline constexpr const char* Yard = "CYard_scene";
inline constexpr const char* ToolShed = "CToolShed_scene";
inline constexpr const char* ShedLock = "CShedLock_scene";
inline constexpr const char* ShedLockBox = "CShedLockBox_scene";
} // namespace scene
namespace key {
// The yard's shed door: 2 once the lock is open.
inline constexpr const char* shedDoor = "FS_shedDoor";
// The shed lock's lights (its cover, house::key::shedLock, is shared with the house's crowbar).
inline constexpr const char* shedLockLights = "FS_shedLockLights";
// The lock box on the shed wall and the tool shed's picture of it.
inline constexpr const char* shedLockDoor = "FS_shedLockDoor";
inline constexpr const char* lockBox = "FS_lockBox";
} // namespace key

} // namespace grounds
