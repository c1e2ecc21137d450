#pragma once
#include <functional>
#include <optional>
#include <string>

namespace corecode::sound {

// Where the start-up reads the player's saved master volumes ("musicVol", "sfxVol") from. The
// progress store installs its reader of the persistent numbers; until one is installed, the
// numbers come straight from the persistent save store's "persistent" record, read the way the
// progress store reads it. A number that is absent or not finite reads as 0.5.
class StoredVolumes {
public:
    static constexpr double DEFAULT_VOLUME = 0.5;
    static constexpr const char* PERSISTENT_TAG = "persistent";
    using Reader = std::function<std::optional<double>(const std::string& key)>;

    StoredVolumes() = delete;
    // An empty reader goes back to reading the persistent save store.
    static void setReader(Reader reader);
    static double read(const std::string& key);

    // The number stored under the key in the "persistent" record of CG::persSavegame: the record
    // is "key:kind:value" fields joined by ":"; a key given twice keeps its later value unless the
    // kind differs, when the first entry stands. None without the store, the record or a number.
    static std::optional<double> readPersistentStore(const std::string& key);
};

} // namespace corecode::sound
