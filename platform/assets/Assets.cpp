/*
 * Serves the game's files by id from one process-wide library holding the folder, the parsed
 * manifest and a cache of decoded bitmaps. The library loads lazily: the first call through
 * library() reads the working directory's manifest, unless init has loaded a folder already. reset
 * returns the library to that unloaded state. Reads pass through servedId, which cleans the id
 * and, when a manifest exists, checks that the id is listed. They then go through readFile with a
 * size limit.
 */
#include "platform/assets/Assets.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/system/DataFile.h"
#include "platform/flash/utils/ByteArray.h"
#include "platform/flash/utils/Trace.h"
#include "platform/image/ImageDecoder.h"

#include <unordered_map>
#include <vector>

namespace platform::assets {
namespace {
namespace fs = std::filesystem;

// These are the limits passed to the data-file reader: 16 MiB for the manifest, 1 GiB for any
// asset.
constexpr uintmax_t kManifestLimit = uintmax_t(16) << 20;
constexpr uintmax_t kFileLimit = uintmax_t(1) << 30;

struct Library {
    bool ready = false;
    fs::path folder;
    std::optional<AssetManifest> manifest;
    std::unordered_map<std::string, std::shared_ptr<flash::display::BitmapData>> cache;
};

Library& rawLibrary() {
    static Library library;
    return library;
}

// Reads a regular file whole through the platform's one data-file reader (never a folder, a pipe
// or a device, which could block or never end). On failure `why` says what went wrong.
bool readFile(const fs::path& path, uintmax_t limit, std::vector<uint8_t>& out, std::string& why) {
    return flash::system::DataFile::readBytes(path.string(), static_cast<size_t>(limit), out, why);
}

void load(Library& library, const fs::path& folder) {
    // Replacing the whole library also empties the bitmap cache. ready is set before the read, so
    // a missing manifest is not looked for again on every use; the library then serves the folder
    // without one.
    library = Library{};
    library.ready = true;
    library.folder = folder;
    std::vector<uint8_t> bytes;
    std::string why;
    if (!readFile(folder / "manifest", kManifestLimit, bytes, why)) {
        flash::utils::trace("Warning: Could not load asset manifest");
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    library.manifest = AssetManifest::parse(text);
}

Library& library() {
    Library& library = rawLibrary();
    // Only the first use after start-up or reset loads anything. The working directory is taken as
    // the folder.
    if (!library.ready) {
        std::error_code ec;
        load(library, fs::current_path(ec));
    }
    return library;
}

std::string quoted(std::string_view id) {
    std::string out;
    out.reserve(id.size() + 2);
    out += '"';
    out += id;
    out += '"';
    return out;
}

// The clean id of a served asset. Refusals are always traced; a miss only when asked to.
std::optional<std::string> servedId(std::string_view id, bool traceMiss) {
    auto clean = AssetManifest::normaliseId(id);
    if (!clean) {
        flash::utils::trace("Assets: refused the id " + quoted(id) + ": not a relative path inside the game folder");
        return std::nullopt;
    }
    const Library& lib = library();
    // Without a manifest, every clean id counts as served.
    if (lib.manifest && !lib.manifest->find(*clean)) {
        if (traceMiss) flash::utils::trace("Assets: no asset with the id " + quoted(id));
        return std::nullopt;
    }
    return clean;
}

bool readAsset(std::string_view id, std::vector<uint8_t>& out) {
    const auto clean = servedId(id, true);
    if (!clean) return false;
    std::string why;
    if (readFile(library().folder / *clean, kFileLimit, out, why)) return true;
    flash::utils::trace("Assets: cannot read " + quoted(id) + ": " + why);
    return false;
}
} // namespace

void Assets::init(const fs::path& folder) { load(rawLibrary(), folder); }

fs::path Assets::folder() { return library().folder; }

bool Assets::hasManifest() { return library().manifest.has_value(); }

bool Assets::exists(std::string_view id, std::optional<AssetType> type) {
    const auto clean = servedId(id, false);
    if (!clean) return false;
    const Library& lib = library();
    // find returns an optional, so comparing it with the wanted type rejects an id listed as
    // another type. Without a manifest the type is not checked.
    if (type && lib.manifest && lib.manifest->find(*clean) != type) return false;
    std::error_code ec;
    return fs::is_regular_file(lib.folder / *clean, ec);
}

std::optional<fs::path> Assets::getPath(std::string_view id) {
    const auto clean = servedId(id, true);
    if (!clean) return std::nullopt;
    fs::path path = library().folder / *clean;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        flash::utils::trace("Assets: the file of " + quoted(id) + " is missing");
        return std::nullopt;
    }
    return path;
}

std::shared_ptr<flash::utils::ByteArray> Assets::getBytes(std::string_view id) {
    std::vector<uint8_t> bytes;
    if (!readAsset(id, bytes)) return nullptr;
    return std::make_shared<flash::utils::ByteArray>(std::move(bytes));
}

std::optional<std::string> Assets::getText(std::string_view id) {
    std::vector<uint8_t> bytes;
    if (!readAsset(id, bytes)) return std::nullopt;
    size_t start = 0;
    // A UTF-8 byte-order mark (EF BB BF) is dropped; any other start is kept as it is.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
    return std::string(bytes.begin() + ptrdiff_t(start), bytes.end());
}

std::shared_ptr<flash::display::BitmapData> Assets::getBitmapData(std::string_view id, bool useCache) {
    Library& lib = library();
    const auto clean = AssetManifest::normaliseId(id);
    // The cache is looked up before readAsset, so a hit touches neither the manifest nor the file.
    // An id that does not clean skips the cache and is refused with a trace inside readAsset.
    if (useCache && clean) {
        const auto hit = lib.cache.find(*clean);
        if (hit != lib.cache.end()) return hit->second;
    }
    std::vector<uint8_t> bytes;
    if (!readAsset(id, bytes)) return nullptr;
    auto bitmap = platform::image::decodeImage(bytes.data(), bytes.size());
    if (!bitmap) {
        flash::utils::trace("Assets: could not decode the image " + quoted(id));
        return nullptr;
    }
    // clean holds a value here, since readAsset fails for any id normaliseId refuses.
    if (useCache) lib.cache[*clean] = bitmap;
    return bitmap;
}

void Assets::clearCache() { library().cache.clear(); }

void Assets::reset() { rawLibrary() = Library{}; }

} // namespace platform::assets
