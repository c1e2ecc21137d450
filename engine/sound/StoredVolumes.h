#pragma once
#include <functional>
#include <optional>
#include <string>

namespace corecode::sound {

// Where the start-up reads the player's saved master volumes ("musicVol", "sfxVol") from. The
// progress store installs its reader of the persistent numbers; until then, and for a number
// that is absent or not finite, a volume reads as 0.5.
class StoredVolumes {
public:
    static constexpr double DEFAULT_VOLUME = 0.5;
    using Reader = std::function<std::optional<double>(const std::string& key)>;

    StoredVolumes() = delete;
    // An empty reader goes back to the default for every key.
    static void setReader(Reader reader);
    static double read(const std::string& key);
};

} // namespace corecode::sound
