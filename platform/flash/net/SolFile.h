#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace flash::net {

// The file operations behind shared objects. A save must never be lost to a crash or a full disk
// in the middle of a write, so a file is only ever replaced whole: the new content goes to a
// temporary file in the same folder, is synced, and is then renamed over the old one.
class SolFile {
public:
    // Which file was read; lets a later step check that it still sits at its path.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    struct ReadResult {
        enum class Status { Read, Missing, TooLarge, Failed };
        Status status = Status::Missing;
        std::string content;
        Identity identity;
        std::string error; // for TooLarge and Failed
    };

    // Reads a regular file whole. Anything else at the path (a directory, a FIFO, a device, a link to
    // one) is Failed without being opened, so nothing blocks; its identity is still set.
    static ReadResult read(const std::string& path, std::size_t maxSize);

    // Creates the folder when needed and replaces the file with `content` in one step: afterwards the
    // path holds either the old or the new content, whatever happens meanwhile. False with `error` set
    // on any failure; the old file is then untouched.
    static bool writeAtomically(const std::string& path, std::string_view content, std::string& error);

    // Renames what was read earlier (and still sits at `path`) to `path` + ".corrupt". A regular file
    // replaces an older corrupt copy there; anything else, or anything in the way of a regular file,
    // goes to the first free `path` + ".corrupt.<n>" instead. True when it was moved or is already
    // gone; false with `error` when it could not be moved.
    static bool keepAside(const std::string& path, const Identity& identity, std::string& error);

    // Deletes the file; a missing file is not an error.
    static bool remove(const std::string& path, std::string& error);

    // Deletes temporary files of `path` left by writer processes that are no longer running.
    static void removeStaleTemporaries(const std::string& path);

    static std::string temporaryPath(const std::string& path);
};

} // namespace flash::net
