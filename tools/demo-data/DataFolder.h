#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace demodata {

// The folder the data set is written into (beside the game's executable). Real data copied there
// replaces the demo data for good: the folder keeps a record (".demo-data") of every file this
// tool wrote and its content hash, and a file that is not in the record, or has changed since,
// is left alone.
class DataFolder {
public:
    static constexpr const char* RECORD = ".demo-data";

    explicit DataFolder(std::filesystem::path root);

    // Writes the file (path relative to the folder, "/" separated) and lists it in the manifest
    // under `type` ("BINARY", "TEXT", ...). A file with the same bytes is not touched. False with
    // a message when it cannot be written.
    bool write(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& type);
    bool write(const std::string& path, const std::string& text, const std::string& type);

    // Writes "manifest" (every listed file) and the record. The build reruns the tool when the
    // record is older than the tool, so an incomplete set (no ffmpeg) dates its record in the past
    // and the next build tries again. False with a message on failure.
    bool finish(bool complete = true);

    const std::filesystem::path& root() const { return m_root; }
    // Files kept because they are not ours, and write failures.
    const std::vector<std::string>& messages() const { return m_messages; }
    // Listed files and the bytes they hold in the folder now.
    std::size_t fileCount() const { return m_listed.size(); }
    std::uint64_t totalBytes() const;

private:
    // True when the file may be replaced: it is absent, or it is still what this tool wrote.
    bool ours(const std::string& path) const;
    // Unchanged bytes are not written again unless `always`.
    bool store(const std::string& path, const std::vector<uint8_t>& bytes, bool always = false);

    std::filesystem::path m_root;
    std::map<std::string, std::uint64_t> m_record;             // path -> hash of what was written
    std::vector<std::pair<std::string, std::string>> m_listed; // (type, path) in writing order
    std::vector<std::string> m_messages;
};

} // namespace demodata
