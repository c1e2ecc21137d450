/*
 * Keeps track of which files in the output folder this tool wrote, so those may be rewritten while
 * anything else is left alone. The constructor loads the record of path and hash pairs. Each write
 * checks ours() before store() and records the new FNV-1a hash. finish() then writes the manifest
 * of every listed path, followed by the record itself, so all writes belong before finish.
 */
#include "tools/demo-data/DataFolder.h"

#include <chrono>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <system_error>

namespace demodata {
namespace {

// 64-bit FNV-1a with its standard offset basis and prime; the unsigned multiplication wraps modulo
// 2^64, and empty input returns the offset basis.
std::uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

bool readFile(const std::filesystem::path& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

// Each line is a hex hash, whitespace, then the rest of the line as the path, so paths holding
// spaces survive; a missing record leaves the map empty, and a repeated path keeps its last hash.
DataFolder::DataFolder(std::filesystem::path root) : m_root(std::move(root)) {
    std::ifstream in(m_root / RECORD);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string hash, path;
        if (fields >> hash && std::getline(fields >> std::ws, path) && !path.empty()) {
            try {
                m_record[path] = std::stoull(hash, nullptr, 16);
            } catch (const std::exception&) {
                // A damaged line only means that file is treated as not ours.
            }
        }
    }
}

// An absent file may be created; an existing one is ours only if it is recorded and its current
// bytes hash to the recorded value, so an unreadable file counts as not ours.
bool DataFolder::ours(const std::string& path) const {
    std::error_code ec;
    if (!std::filesystem::exists(m_root / path, ec)) return true;
    const auto it = m_record.find(path);
    if (it == m_record.end()) return false;
    std::vector<uint8_t> current;
    return readFile(m_root / path, current) && fnv1a(current) == it->second;
}

bool DataFolder::store(const std::string& path, const std::vector<uint8_t>& bytes, bool always) {
    const std::filesystem::path target = m_root / path;
    std::vector<uint8_t> current;
    // Equal bytes skip the write entirely, which also leaves the file's modification time as it
    // was.
    if (!always && readFile(target, current) && current == bytes) return true;
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    // Written beside the target and renamed over it, so a stopped build leaves no half file.
    const std::filesystem::path temp = target.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            m_messages.push_back("could not write " + target.string());
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        m_messages.push_back("could not write " + target.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

// The path is listed before the ownership check, so the manifest names kept files too; the record
// changes only after a successful store.
bool DataFolder::write(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& type) {
    m_listed.emplace_back(type, path);
    if (!ours(path)) {
        m_messages.push_back("kept " + path + ": it was not written by this tool (real data?)");
        return true;
    }
    if (!store(path, bytes)) return false;
    m_record[path] = fnv1a(bytes);
    return true;
}

bool DataFolder::write(const std::string& path, const std::string& text, const std::string& type) {
    return write(path, std::vector<uint8_t>(text.begin(), text.end()), type);
}

bool DataFolder::finish(bool complete) {
    std::ostringstream manifest;
    manifest << "# Quillane demo data, written by tools/demo-data; real data copied here replaces it.\n";
    for (const auto& [type, path] : m_listed) manifest << type << " " << path << "\n";
    const std::string text = manifest.str();
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    bool ok = true;
    // The manifest is hashed into the record like any other file, so the next run may replace it
    // again.
    if (ours("manifest")) {
        ok = store("manifest", bytes);
        if (ok) m_record["manifest"] = fnv1a(bytes);
    } else {
        m_messages.push_back("kept manifest: it was not written by this tool (real data?)");
    }
    std::ostringstream record;
    // Sixteen zero-padded hex digits per hash, the form the constructor parses back with base 16;
    // the map keeps the lines sorted by path.
    for (const auto& [path, hash] : m_record)
        record << std::hex << std::setw(16) << std::setfill('0') << hash << " " << path << "\n";
    const std::string r = record.str();
    // Always rewritten: its time tells the build when the data set was last brought up to date.
    if (!store(RECORD, std::vector<uint8_t>(r.begin(), r.end()), true)) return false;
    if (!complete) {
        std::error_code ec;
        // Ten years back, so the record is older than the tool and the next build runs it again; a
        // failure to set the time is ignored.
        const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 10);
        std::filesystem::last_write_time(m_root / RECORD, longAgo, ec);
    }
    return ok;
}

// Sizes as found on disk now, kept files included; paths that cannot be sized are skipped, and the
// record file itself is not counted.
std::uint64_t DataFolder::totalBytes() const {
    std::uint64_t total = 0;
    std::error_code ec;
    for (const auto& [type, path] : m_listed) {
        const auto size = std::filesystem::file_size(m_root / path, ec);
        if (!ec) total += size;
    }
    const auto size = std::filesystem::file_size(m_root / "manifest", ec);
    if (!ec) total += size;
    return total;
}

} // namespace demodata
