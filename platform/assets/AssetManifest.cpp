/*
 * Parses the manifest text line by line into a map from clean ids to asset types, and cleans ids
 * so that entries and lookups agree on one spelling. parse trims each line and splits it at the
 * first space or tab into a type word and a path. It passes them through parseType and
 * normaliseId. find runs the same normaliseId on the id it is asked for, so "./a//b" finds an
 * entry listed as "a/b".
 */
#include "platform/assets/AssetManifest.h"

#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace platform::assets {
namespace {
constexpr std::array<std::pair<std::string_view, AssetType>, 7> kTypes{{
    {"BINARY", AssetType::Binary},
    {"TEXT", AssetType::Text},
    {"IMAGE", AssetType::Image},
    {"SOUND", AssetType::Sound},
    {"MUSIC", AssetType::Music},
    {"FONT", AssetType::Font},
    {"VIDEO", AssetType::Video},
}};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

void traceLine(size_t number, const std::string& what) {
    flash::utils::trace("Assets: manifest line " + std::to_string(number) + ": " + what);
}
} // namespace

std::optional<AssetType> AssetManifest::parseType(std::string_view word) {
    for (const auto& [name, type] : kTypes) {
        // The length check comes first because this form of std::equal reads as many characters of
        // word as name has. Each character of word is uppercased, so "Image" matches "IMAGE".
        if (name.size() == word.size() && std::equal(name.begin(), name.end(), word.begin(), [](char a, char b) {
                return a == std::toupper(static_cast<unsigned char>(b));
            }))
            return type;
    }
    return std::nullopt;
}

std::optional<std::string> AssetManifest::normaliseId(std::string_view id) {
    if (id.empty() || id.front() == '/' || id.find('\\') != std::string_view::npos ||
        id.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string out;
    while (!id.empty()) {
        const size_t slash = id.find('/');
        const std::string_view part = id.substr(0, slash);
        id = slash == std::string_view::npos ? std::string_view{} : id.substr(slash + 1);
        // Empty parts, from a doubled or trailing slash, and "." parts are dropped. A ".."
        // anywhere refuses the whole id, "a/../b" included.
        if (part.empty() || part == ".") continue;
        if (part == "..") return std::nullopt;
        if (!out.empty()) out += '/';
        out += part;
    }
    // Ids made only of "." parts and slashes, such as "./", clean to nothing and are refused.
    if (out.empty()) return std::nullopt;
    return out;
}

AssetManifest AssetManifest::parse(std::string_view text) {
    AssetManifest manifest;
    size_t number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // Trimming also removes a trailing '\r', so files with CRLF line ends parse the same.
        const std::string_view line = trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#') continue;

        // npos is the largest size_t, so min picks whichever separator comes first, or npos when
        // there is none. For "IMAGE  a b.png", gap is 5, the word is "IMAGE" and the path is "a
        // b.png".
        const size_t gap = std::min(line.find(' '), line.find('\t'));
        const std::string_view word = line.substr(0, gap);
        const std::string_view path = gap == std::string_view::npos ? std::string_view{} : trim(line.substr(gap));
        const auto type = parseType(word);
        if (!type) {
            traceLine(number, "unknown type \"" + std::string(word) + "\"");
            continue;
        }
        if (path.empty()) {
            traceLine(number, "no path");
            continue;
        }
        auto id = normaliseId(path);
        if (!id) {
            traceLine(number,
                      "refused the path \"" + std::string(path) + "\": not a relative path inside the game folder");
            continue;
        }
        // emplace leaves an existing entry untouched, so the first listing of an id keeps its
        // type.
        if (!manifest.m_entries.emplace(*id, *type).second)
            traceLine(number, "\"" + *id + "\" is listed twice; the first entry counts");
    }
    return manifest;
}

std::optional<AssetType> AssetManifest::find(std::string_view id) const {
    const auto clean = normaliseId(id);
    if (!clean) return std::nullopt;
    const auto it = m_entries.find(*clean);
    if (it == m_entries.end()) return std::nullopt;
    return it->second;
}

} // namespace platform::assets
