/*
 * Keeps every loaded font face with the path it came from, in two parallel vectors, and answers
 * name lookups over them. Matching is by family name and then by file stem, picking the closest
 * style. resolve adds disk lookups in the font folder and the default-font chain, and caches each
 * answer under name and style. Any registration or folder change empties that cache, since an
 * earlier fallback might now have a real match. clear returns every field to its starting value.
 */
#include "platform/text/FontRegistry.h"

#include "platform/flash/system/DataFile.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace platform::text {

namespace {

// Only ASCII letters are lowered. Other UTF-8 bytes pass unchanged, so non-ASCII family names must
// match in case.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

// "folder/Name.ttf" -> "name"
std::string fileStem(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return lower(name);
}

// tail must already be lower case; only the end of s is lowered. So "X.TTF" ends with ".ttf".
bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && lower(s.substr(s.size() - tail.size())) == tail;
}

bool isPlainStyle(const std::string& styleName) {
    const std::string s = lower(styleName);
    return s.empty() || s == "regular" || s == "book" || s == "normal" || s == "roman";
}

// Font files go through the platform's one reader of data files (regular files only, size capped).
bool readFile(const std::string& path, std::vector<std::uint8_t>& out) {
    // 64 MiB.
    constexpr std::size_t kMaxFontBytes = std::size_t(64) << 20;
    std::string why;
    return flash::system::DataFile::readBytes(path, kMaxFontBytes, out, why);
}

// The fallback used where no font was chosen and none was set as the default.
constexpr std::array<const char*, 3> kSystemFolders = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/",
                                                       "/usr/share/fonts/dejavu/"};
const char* systemFile(bool bold, bool italic) {
    if (bold && italic) return "DejaVuSans-BoldOblique.ttf";
    if (bold) return "DejaVuSans-Bold.ttf";
    if (italic) return "DejaVuSans-Oblique.ttf";
    return "DejaVuSans.ttf";
}

} // namespace

FontRegistry::FontRegistry() = default;

FontRegistry& FontRegistry::instance() {
    static FontRegistry registry;
    return registry;
}

std::shared_ptr<FontFace> FontRegistry::registerFile(const std::string& path) {
    // The check is on the exact path string, so "a/x.ttf" and "a/./x.ttf" load as two faces.
    for (std::size_t i = 0; i < m_paths.size(); ++i) {
        if (m_paths[i] == path) return m_faces[i];
    }
    std::vector<std::uint8_t> bytes;
    if (!readFile(path, bytes)) return nullptr;
    auto face = FontFace::load(std::move(bytes), path);
    if (!face) return nullptr;
    m_faces.push_back(face);
    m_paths.push_back(path);
    forgetResolved();
    return face;
}

std::shared_ptr<FontFace> FontRegistry::registerBytes(std::vector<std::uint8_t> bytes, const std::string& source) {
    auto face = FontFace::load(std::move(bytes), source);
    if (!face) return nullptr;
    m_faces.push_back(face);
    // An empty path keeps m_paths aligned with m_faces. It also means byte fonts are never
    // returned by the path check above or by systemDefault.
    m_paths.push_back(std::string());
    forgetResolved();
    return face;
}

std::shared_ptr<FontFace> FontRegistry::bestOf(std::string_view name, bool bold, bool italic, bool byFile) const {
    const std::string key = lower(name);
    std::shared_ptr<FontFace> best;
    int bestScore = -1;
    for (const auto& face : m_faces) {
        const bool match = byFile ? fileStem(face->source()) == key : lower(face->family()) == key;
        if (!match) continue;
        // Style matters most; among equals a plain "Regular" beats "ExtraLight" or "Condensed".
        int score = (face->bold() == bold ? 4 : 0) + (face->italic() == italic ? 2 : 0);
        if (!bold && !italic && isPlainStyle(face->styleName())) score += 1;
        // The comparison is strict, so among equal scores the face registered first wins.
        if (score > bestScore) {
            best = face;
            bestScore = score;
        }
    }
    return best;
}

std::shared_ptr<FontFace> FontRegistry::find(std::string_view name, bool bold, bool italic) const {
    if (name.empty()) return nullptr;
    if (auto face = bestOf(name, bold, italic, false)) return face;
    // A name with a font extension is matched by its stem: "Vera.ttf" looks for files named
    // "vera". Other names are also tried as stems, for files whose family name differs from their
    // file name.
    if (endsWith(name, ".ttf") || endsWith(name, ".otf")) return bestOf(fileStem(name), bold, italic, true);
    return bestOf(name, bold, italic, true);
}

std::shared_ptr<FontFace> FontRegistry::resolve(std::string_view name, bool bold, bool italic) {
    if (name.empty()) return defaultFace(bold, italic);
    std::string key = lower(name);
    // Keys look like "arial|b", "arial|i", "arial|bi" or "arial|", so each style is cached apart.
    key += bold ? "|b" : "|";
    key += italic ? "i" : "";
    if (auto it = m_resolved.find(key); it != m_resolved.end()) return it->second;

    auto face = find(name, bold, italic);
    // Names come from art files too: only a plain file name may reach the disk.
    const bool plain = name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
    if (!face && plain) {
        // With the default folder, "Vera" is tried as "assets/fonts/Vera.ttf". The find afterwards
        // matches it by file stem, even when its family name differs.
        std::string path = m_folder + std::string(name);
        if (!endsWith(name, ".ttf") && !endsWith(name, ".otf")) path += ".ttf";
        if (registerFile(path)) face = find(name, bold, italic);
    }
    if (!face) {
        face = defaultFace(bold, italic);
        // Warnings are kept per lower-cased name, so asking for the same missing font in another
        // style or case traces nothing more.
        if (face && m_warned.insert(lower(name)).second) {
            flash::utils::trace("Font not found: " + std::string(name) + ", using " + face->family());
        }
    }
    // Fallbacks are cached too, so a missing font is not looked for on disk again until a
    // registration or folder change empties the cache.
    if (face) m_resolved[key] = face;
    return face;
}

std::shared_ptr<FontFace> FontRegistry::systemDefault(bool bold, bool italic) {
    const std::string file = systemFile(bold, italic);
    // Each system file is searched for once, in the first folder that has it. A file found in none
    // of them is not tried again until clear.
    if (m_systemTried.insert(file).second) {
        for (const char* folder : kSystemFolders) {
            if (registerFile(std::string(folder) + file)) break;
        }
    }
    // Only faces loaded from under "/usr/share/fonts/" count here, so a game font that happens to
    // be named DejaVuSans.ttf is not taken as the system default.
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        if (!m_paths[i].empty() && fileStem(m_paths[i]) == lower(fileStem(file)) &&
            m_paths[i].rfind("/usr/share/fonts/", 0) == 0) {
            return m_faces[i];
        }
    }
    return nullptr;
}

std::shared_ptr<FontFace> FontRegistry::defaultFace(bool bold, bool italic) {
    if (!m_defaultFamily.empty()) {
        if (auto face = bestOf(m_defaultFamily, bold, italic, false)) return face;
    }
    if (auto face = systemDefault(bold, italic)) return face;
    // A missing bold or italic system file falls back to the regular one before giving up on
    // DejaVu.
    if ((bold || italic)) {
        if (auto face = systemDefault(false, false)) return face;
    }
    // The last resort picks the first registered family, still closest to the asked style.
    if (!m_faces.empty()) return bestOf(m_faces.front()->family(), bold, italic, false);
    // The trace is given once until clear; afterwards null is returned silently.
    if (!m_noFontTraced) {
        m_noFontTraced = true;
        flash::utils::trace("No font is available; texts are measured but not drawn");
    }
    return nullptr;
}

void FontRegistry::setFontFolder(std::string folder) {
    // The slash lets resolve join folder and name directly. An empty folder stays empty, meaning
    // the working folder.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    m_folder = std::move(folder);
    forgetResolved();
}

// Restores every field to the value it starts with, including the folder and the one-time traces.
void FontRegistry::clear() {
    m_faces.clear();
    m_paths.clear();
    m_resolved.clear();
    m_warned.clear();
    m_systemTried.clear();
    m_defaultFamily.clear();
    m_folder = "assets/fonts/";
    m_noFontTraced = false;
}

} // namespace platform::text
