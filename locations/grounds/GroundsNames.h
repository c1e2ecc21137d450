#pragma once

// Names the grounds' locations share with each other and with the house: scene classes,
// progress keys read in more than one place, and sounds. A misspelt one is a compile error.
namespace grounds {

// The grounds' scenes.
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
// The garden, the grounds' hub, and its close-ups.
inline constexpr const char* MoonDial = "CMoonDial_scene";
inline constexpr const char* GardenDrain = "CGardenDrain_scene";
inline constexpr const char* GardenDoor = "CGardenDoor_scene";
// The greenhouse behind the garden gate, its door, its inside and the plant pots.
inline constexpr const char* Greenhouse = "CGreenhouse_scene";
inline constexpr const char* GreenHouseDoor = "CGreenHouseDoor_scene";
inline constexpr const char* GreenInt = "CGreenInt_scene";
inline constexpr const char* PlantPot = "CPlantPot_scene";
// Where the garden's and the greenhouse's paths lead on.
inline constexpr const char* Beehives = "CBeehives_scene";
// The fire pit's close-up, and the treehouse beyond the bees with its telescope's two close-ups.
inline constexpr const char* CampFire = "CCampFire_scene";
inline constexpr const char* Treehouse = "CTreehouse_scene";
inline constexpr const char* ScopeLens = "CScopeLens_scene";
inline constexpr const char* ScopeLook = "CScopeLook_scene";
// Beyond the yard gate: the woodland, its well, the forest shack and the car on the moor.
inline constexpr const char* Well = "CWell_scene";
inline constexpr const char* Forest = "CForest_scene";
inline constexpr const char* ShackDoor = "CShackDoor_scene";
inline constexpr const char* Shack = "CShack_scene";
inline constexpr const char* ShackBarrel = "CShackBarrel_scene";
inline constexpr const char* Moorside = "CMoorside_scene";
inline constexpr const char* CarWindow = "CCarWindow_scene";
inline constexpr const char* CarInt = "CCarInt_scene";
inline constexpr const char* CarBoot = "CCarBoot_scene";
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
// The garden's pictures that its close-ups write.
inline constexpr const char* moonDialLink = "FS_moonDialLink";
inline constexpr const char* drain = "FS_drain";
// The greenhouse door as seen from outside (opened by its close-up) and the plant pots inside.
inline constexpr const char* greenhouseDoor = "FS_greenhouseDoor";
inline constexpr const char* plantPot = "FS_plantPot";
// The camp fire (1 empty .. 5 smoke only; the beehives read it) and the beehives' picture of it.
inline constexpr const char* firePit = "FS_firePit";
inline constexpr const char* sceneFirePit = "FS_sceneFirePit";
// The telescope: the eyepiece mount, the treehouse's picture of it, and the view through it.
inline constexpr const char* scopeLens = "FS_scopeLens";
inline constexpr const char* sceneScopeLense = "FS_sceneScopeLense";
inline constexpr const char* lensLook = "FS_lensLook";
// The woodland's picture of the well (2: a bucket on the chain) and the chain itself.
inline constexpr const char* sceneWell = "FS_sceneWell";
inline constexpr const char* wellChain = "FS_wellChain";
// Set when the bucket falls off the chain, cleared when the winch is back at the top (where the
// player is told where it went) or a bucket is hung again.
inline constexpr const char* bucketLost = "bucket_lost";
// The shack: its door seen from the forest, its lock, and its barrel's spigot.
inline constexpr const char* sceneShackDoor = "FS_sceneShackDoor";
inline constexpr const char* shackDoorKey = "FS_shackDoorKey";
inline constexpr const char* shackSpigot = "FS_shackSpigot";
// The car: the moorside's pictures of its boot and window, its door lock, boot and boot light.
inline constexpr const char* sceneCarBoot = "FS_sceneCarBoot";
inline constexpr const char* sceneCarWindow = "FS_sceneCarWindow";
inline constexpr const char* carDoorHanger = "FS_carDoorHanger";
inline constexpr const char* carBootDoor = "FS_carBootDoor";
inline constexpr const char* carBoot = "FS_carBoot";
inline constexpr const char* carLight = "FS_carLight";
} // namespace key

} // namespace grounds
