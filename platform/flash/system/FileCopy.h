#pragma once
#include <string>

namespace flash::system {

// Copies files for the game's start-up without ever leaving a half-written target behind.
class FileCopy {
public:
    enum class Result { Copied, AlreadyCurrent, Failed };

    // Copies source to target through a temporary file in the target's folder that is synced and
    // then renamed over the target. The copy takes the source's modification time, so a later call
    // with an unchanged source (same size and time) leaves the target alone unless `force` is set.
    // On failure the old target (if any) is untouched and `error` says why.
    static Result copyIfChanged(const std::string& source, const std::string& target, bool force, std::string& error);
    static bool isRegularFile(const std::string& path);
    // True when both are regular files of the same size and modification time, so copyIfChanged
    // would leave the target alone. Reads no content.
    static bool isCurrent(const std::string& source, const std::string& target);
};

} // namespace flash::system
