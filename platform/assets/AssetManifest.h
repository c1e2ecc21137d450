#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::assets {

enum class AssetType { Binary, Text, Image, Sound, Music, Font, Video };

// The parsed "manifest": which ids the asset library serves, and as what. The file format is
// described in Assets.h.
class AssetManifest {
public:
    // Lines that cannot be used are traced with their line number and skipped; the rest still count.
    static AssetManifest parse(std::string_view text);

    // The type of a listed id (given in any form normaliseId accepts), or nothing.
    std::optional<AssetType> find(std::string_view id) const;
    size_t size() const { return m_entries.size(); }

    // The id as a clean relative path ("a/./b//c" -> "a/b/c"), or nothing when it could leave the
    // game folder or is not a path at all: empty, absolute, a ".." part, a backslash or a NUL byte.
    static std::optional<std::string> normaliseId(std::string_view id);
    // "BINARY", "TEXT", "IMAGE", "SOUND", "MUSIC", "FONT", "VIDEO" in any letter case.
    static std::optional<AssetType> parseType(std::string_view word);

private:
    std::unordered_map<std::string, AssetType> m_entries;
};

} // namespace platform::assets
