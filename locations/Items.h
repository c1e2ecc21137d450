#pragma once

// The inventory's item names, shared by every area: a misspelt item is a compile error.
namespace item {
inline constexpr const char* cellarKey = "cellarKey";
inline constexpr const char* newspaper = "newspaper";
inline constexpr const char* screwdriver = "screwdriver";
} // namespace item
