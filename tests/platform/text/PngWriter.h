#pragma once
#include <cstdint>
#include <string>

// Writes a premultiplied ARGB32 buffer as an RGBA PNG, so a person can look at what text drawing made.
bool writePng(const std::string& path, const std::uint8_t* data, int width, int height, int stride);
