#pragma once
#include <string>

namespace flash::system {

// The per-user folder where the game keeps what outlives a run (save files, copied asset
// libraries). The window backend sets it from the OS's per-application data folder; tests point
// it at a scratch folder. The folder is created by whoever first writes into it.
class ApplicationStorage {
public:
    // Stored as given; an empty path goes back to the default.
    static void setDirectory(const std::string& path);
    // The folder set above, or "$XDG_DATA_HOME/Vantrell/Quillane/" (with the usual
    // "~/.local/share" fallback) when nothing set it. Always ends with "/".
    static std::string directory();
    static std::string defaultDirectory();
};

} // namespace flash::system
