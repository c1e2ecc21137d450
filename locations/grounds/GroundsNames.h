#pragma once

// Names the grounds' locations share with each other and with the house: scene classes,
// progress keys read in more than one place, and sounds. A misspelt one is a compile error.
namespace grounds {

// The yard and the tool shed, and the scenes their links reach.
namespace scene {
inline constexpr const char* Yard = "CYard_scene";
inline constexpr const char* YardTap = "CYardTap_scene";
inline constexpr const char* YardGate = "CYardGate_scene";
inline constexpr const char* ToolShed = "CToolShed_scene";
inline constexpr const char* ShedSawDust = "CShedSawDust_scene";
inline constexpr const char* Vice = "CVice_scene";
inline constexpr const char* Garden = "CGarden_scene";
inline constexpr const char* Woodland = "CWoodland_scene";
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
// The vice: 1 once the crank has turned it open (the jack-in-the-box reads it for the crank).
inline constexpr const char* viceOpen = "vice_open";
// The jack-in-the-box: at 3 or more it no longer needs the square crank.
inline constexpr const char* jackInBox = "FS_jackInBox";
} // namespace key

} // namespace grounds
