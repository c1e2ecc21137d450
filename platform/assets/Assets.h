#pragma once
#include "platform/assets/AssetManifest.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace flash::display {
class BitmapData;
}
namespace flash::utils {
class ByteArray;
}

namespace platform::assets {

// The asset library: the game's packaged files, found by id, in the folder that holds the
// executable (the start-up shell makes it the working directory before anything asks).
//
// The file "manifest" in that folder lists the assets. It is plain UTF-8 text, written by the demo
// data tool, one asset a line:
//
//     <TYPE> <path>
//
//   TYPE  BINARY, TEXT, IMAGE, SOUND (decoded whole), MUSIC (streamed), FONT or VIDEO; any case.
//   path  relative to the folder, with "/" between folders; the rest of the line after the type
//         and its spaces or tabs (so it may hold spaces). The path is the asset's id.
//
// Blank lines and lines starting with "#" are skipped; a line with an unknown type, no path, a
// path that leaves the folder (absolute, ".."), or an id listed before is traced and skipped.
// Example:
//
//     # Quillane assets
//     IMAGE assets_windows/publ_splash.png
//     BINARY assets/assets.swf
//     TEXT external/conf/conf.xml
//     SOUND external/audio/SFX/shared/btn_down.ogg
//     MUSIC external/audio/Music/title.ogg
//     FONT assets/fonts/hinttext1.ttf
//
// With a manifest only its ids are served. Without one the library traces "Warning: Could not
// load asset manifest" and goes on serving any file below the folder by its relative path, types
// unknown. Either way an id that would leave the folder is refused with a trace: game data can
// name ids, and it must not reach other files.
//
// Misses are traced and give the documented empty result; nothing throws. Main thread only.
//
// Sounds, music and fonts are decoded by the audio and text modules: they ask getPath for the
// file of an id (and exists(id, type) for its kind) and open it themselves.
class Assets {
public:
    // (Re)reads "<folder>/manifest" and empties the bitmap cache. Called at start-up; a library
    // used before that reads the working directory's manifest on first use.
    static void init(const std::filesystem::path& folder);
    static std::filesystem::path folder();
    // False without a manifest (the folder is then served as it is).
    static bool hasManifest();

    // True when the id is served and its file is there. With a type, the manifest must list the id
    // as that type (without a manifest types are unknown and any file matches).
    static bool exists(std::string_view id, std::optional<AssetType> type = std::nullopt);
    // The file of a served id ("<folder>/<id>"), when it is there.
    static std::optional<std::filesystem::path> getPath(std::string_view id);

    // The whole file; null when it is not served or cannot be read.
    static std::shared_ptr<flash::utils::ByteArray> getBytes(std::string_view id);
    // The file as UTF-8 text, without a leading byte-order mark; nothing when it cannot be read.
    static std::optional<std::string> getText(std::string_view id);
    // The image decoded (JPEG, PNG or GIF); null when missing or undecodable. With useCache the
    // bitmap is kept and later cached requests share it; without, every call decodes a new one and
    // the cache is neither read nor filled.
    static std::shared_ptr<flash::display::BitmapData> getBitmapData(std::string_view id, bool useCache = false);
    // Drops the cached bitmaps (holders keep theirs).
    static void clearCache();
    // Back to a library nobody has used: no folder, no manifest, no cached bitmaps. The next use
    // reads the manifest as on first use. Part of the reset of the platform's global state.
    static void reset();
};

} // namespace platform::assets
