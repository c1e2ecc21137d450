#pragma once
#include "platform/text/FontFace.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::text {

// Every font the program has loaded, found by family name (any case) or by file name.
// Names that are not registered are looked for as "<font folder>/<name>.ttf"; when that fails too
// the default font stands in, with one trace per name. Main thread only.
class FontRegistry {
public:
    static FontRegistry& instance();

    // Loads and registers a font file. A file that does not exist gives null without a trace
    // (the caller knows what was missing and says so); a damaged file is traced.
    // Loading the same path twice returns the face loaded first.
    std::shared_ptr<FontFace> registerFile(const std::string& path);
    std::shared_ptr<FontFace> registerBytes(std::vector<std::uint8_t> bytes, const std::string& source);

    // A registered face of that family (or file name), closest to the wanted style; null when none.
    std::shared_ptr<FontFace> find(std::string_view name, bool bold = false, bool italic = false) const;
    // find(), then the font folder, then the default font. Null only when no font exists at all.
    std::shared_ptr<FontFace> resolve(std::string_view name, bool bold = false, bool italic = false);

    // The default font: the family set with setDefaultFamily when registered, else DejaVu Sans
    // from the system's fonts, else the first font registered. Traces once when there is none.
    std::shared_ptr<FontFace> defaultFace(bool bold = false, bool italic = false);
    void setDefaultFamily(std::string family) { m_defaultFamily = std::move(family); }

    // Where unregistered names are looked for; "assets/fonts/" relative to the working folder.
    void setFontFolder(std::string folder);
    const std::string& fontFolder() const { return m_folder; }

    // Every registered face, in loading order.
    const std::vector<std::shared_ptr<FontFace>>& faces() const { return m_faces; }

    // Forgets every font and warning (tests).
    void clear();

private:
    FontRegistry();
    std::shared_ptr<FontFace> bestOf(std::string_view name, bool bold, bool italic, bool byFile) const;
    std::shared_ptr<FontFace> systemDefault(bool bold, bool italic);
    void forgetResolved() { m_resolved.clear(); }

    std::vector<std::shared_ptr<FontFace>> m_faces;
    std::vector<std::string> m_paths; // the path each face came from, same order (empty for bytes)
    std::unordered_map<std::string, std::shared_ptr<FontFace>> m_resolved; // layout asks often
    std::set<std::string> m_warned;
    std::string m_defaultFamily;
    std::string m_folder = "assets/fonts/";
    std::set<std::string> m_systemTried;
    bool m_noFontTraced = false;
};

} // namespace platform::text
