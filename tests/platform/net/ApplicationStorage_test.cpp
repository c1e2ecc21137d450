/*
 * Checks where ApplicationStorage::directory() points: below XDG_DATA_HOME when that is absolute,
 * otherwise below HOME/.local/share, or at a folder given with setDirectory until an empty string
 * resets it. Environment changes variables for one test and puts back their earlier values when it
 * is destroyed.
 */
#include "platform/flash/system/ApplicationStorage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {
using flash::system::ApplicationStorage;

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void set(const char* name, const char* value) {
        // Only the value from before the first change is saved, so setting the same variable
        // several times still restores the original.
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name);
            // nullopt records that the variable was absent, so restoring it unsets it.
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~Environment() {
        // Every name is already in m_saved, so set inserts nothing into the map while it is being
        // iterated.
        for (const auto& [name, value] : m_saved) set(name.c_str(), value ? value->c_str() : nullptr);
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

TEST(ApplicationStorage, defaultsToTheCompanyAndGameFolderInTheUsersDataHome) {
    Environment env;
    env.set("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(ApplicationStorage::directory(), "/data/home/Vantrell/Quillane/");
    // A relative data home is invalid and ignored.
    env.set("XDG_DATA_HOME", "relative");
    // A relative XDG_DATA_HOME falls back to HOME, the same as an unset one.
    env.set("HOME", "/home/player");
    EXPECT_EQ(ApplicationStorage::directory(), "/home/player/.local/share/Vantrell/Quillane/");
    env.set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(ApplicationStorage::directory(), "/home/player/.local/share/Vantrell/Quillane/");
}

TEST(ApplicationStorage, usesTheFolderItWasGivenWithATrailingSlashUntilReset) {
    Environment env;
    env.set("XDG_DATA_HOME", "/data/home");
    ApplicationStorage::setDirectory("/prefs/Vantrell/Quillane");
    EXPECT_EQ(ApplicationStorage::directory(), "/prefs/Vantrell/Quillane/");
    // A trailing slash that is already there is not doubled.
    ApplicationStorage::setDirectory("/prefs/x/");
    EXPECT_EQ(ApplicationStorage::directory(), "/prefs/x/");
    // An empty folder drops the override and goes back to the path taken from the environment.
    ApplicationStorage::setDirectory("");
    EXPECT_EQ(ApplicationStorage::directory(), "/data/home/Vantrell/Quillane/");
}

} // namespace
