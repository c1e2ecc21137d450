#pragma once

// Names the grounds' locations share with each other and with the house: scene classes,
// progress keys read in more than one place, and sounds. A misspelt one is a compile error.
namespace grounds {

namespace scene {
// The garden, the grounds' hub, and its close-ups.
inline constexpr const char* Garden = "CGarden_scene";
inline constexpr const char* MoonDial = "CMoonDial_scene";
inline constexpr const char* GardenDrain = "CGardenDrain_scene";
inline constexpr const char* GardenDoor = "CGardenDoor_scene";
// The greenhouse behind the garden gate, its door, its inside and the plant pots.
inline constexpr const char* Greenhouse = "CGreenhouse_scene";
inline constexpr const char* GreenHouseDoor = "CGreenHouseDoor_scene";
inline constexpr const char* GreenInt = "CGreenInt_scene";
inline constexpr const char* PlantPot = "CPlantPot_scene";
// Where the garden's and the greenhouse's paths lead on.
inline constexpr const char* Yard = "CYard_scene";
inline constexpr const char* Beehives = "CBeehives_scene";
} // namespace scene

namespace key {
// The garden's pictures that its close-ups write.
inline constexpr const char* moonDialLink = "FS_moonDialLink";
inline constexpr const char* drain = "FS_drain";
// The greenhouse door as seen from outside (opened by its close-up) and the plant pots inside.
inline constexpr const char* greenhouseDoor = "FS_greenhouseDoor";
inline constexpr const char* plantPot = "FS_plantPot";
} // namespace key

} // namespace grounds
