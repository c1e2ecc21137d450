#pragma once

// The specimen room's pictures that its close-ups write.
namespace specimen {
inline constexpr const char* specimenTiger = "FS_specimenTiger";
inline constexpr const char* tigerMouth = "FS_tigerMouth";
inline constexpr const char* hosePipe = "FS_hosePipe";
inline constexpr const char* caseLink = "FS_caseLink";
inline constexpr const char* caseTag = "FS_caseTag";
} // namespace specimen
