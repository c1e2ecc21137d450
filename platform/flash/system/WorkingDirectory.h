#pragma once
#include <optional>
#include <string>

namespace flash::system {

// The process's folders: where the executable lies and the working directory that every relative
// data path starts from.
class WorkingDirectory {
public:
    // The folder that holds the running executable; nothing, with the reason in `why`, when the
    // system does not say.
    static std::optional<std::string> executableFolder(std::string& why);
    // The working directory (empty when it cannot be read, for example after it was removed).
    static std::string current();
    // Makes `folder` the working directory; false, with the reason in `why`, when it cannot.
    static bool change(const std::string& folder, std::string& why);
};

} // namespace flash::system
