#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace flash::system {

// An open, read-only regular file. Opening refuses anything else (folder, FIFO, socket, device,
// also behind a symbolic link) before it could block, and checks that what was opened is what was
// looked at, so a path swapped in between is refused too. The shared ground of DataFile and
// MappedFile.
class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // False, with the reason in `why`, when the path is not a regular file that can be opened.
    bool open(const std::string& path, std::string& why);
    void close();

    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    // The size when it was opened.
    std::uint64_t size() const { return m_size; }

    // Reads from the start to the end; false when the file holds more than `limit` bytes by then
    // or a read fails.
    bool readAll(std::size_t limit, std::vector<std::uint8_t>& out, std::string& why);

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

} // namespace flash::system
