#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace flash::system {

// A regular file mapped read-only into memory, for large binary data (the art libraries) that is
// read in place. Only regular files are mapped, under the rules of RegularFile. The mapping lives
// as long as the object.
class MappedFile {
public:
    // Null, with the reason in `why`, when the file cannot be opened or mapped.
    static std::unique_ptr<MappedFile> open(const std::string& path, std::string& why);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Null for an empty file.
    const std::uint8_t* data() const { return m_data; }
    std::size_t size() const { return m_size; }

    // Hints for a pass that reads a few bytes between large parts it skips: no read-ahead, so the
    // skipped parts are neither read from the disk nor mapped.
    void adviseSparseReads() const;
    // After such a pass: read-ahead again (a part is then read in one sweep), and the pages the pass
    // touched are let go; they come back from the page cache when they are read again.
    void releaseAfterSparseReads() const;

private:
    MappedFile() = default;
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace flash::system
