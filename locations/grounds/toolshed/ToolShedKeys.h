#pragma once
#include "framework/kit/Actions.h"

// The tool shed's own progress keys and sounds, shared by its scenes and objects.
namespace toolshed {
inline constexpr const char* sceneVice = "FS_sceneVice";
inline constexpr const char* wrench = "FS_wrench";
inline constexpr const char* viceVaseline = "FS_viceVaseline";
inline constexpr const char* vaselineDropped = "vaseline_dropped";
// 1 after the crank was taken back out of the vice, 0 while it is fitted.
inline constexpr const char* crankInventory = "crank_inventory";
inline constexpr const char* wrenchCollected = "wrench_collected";
inline constexpr const char* crankCollected = "crankCollected";

inline const kit::Sound insertCrank{"insert_crank", "SFX/toolshed_scene/insert_crank.ogg"};
inline const kit::Sound takeCrank{"take_crank", "SFX/toolshed_scene/take_crank.ogg"};
inline const kit::Sound applyGunk{"apply_gunk", "SFX/shared/apply_gunk.ogg"};
inline const kit::Sound unwindVice{"unwind_vice", "SFX/toolshed_scene/unwind_vice.ogg"};
} // namespace toolshed
