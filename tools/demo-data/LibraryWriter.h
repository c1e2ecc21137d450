#pragma once
#include "tools/demo-data/AreaData.h"
#include "tools/swfwriter/TagStream.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace demodata {

// Writes one SWF library (uncompressed "FWS") from the symbol tables of every area: each bitmap
// as a lossless image, each clip as a sprite holding its rectangle, its name as an edit text and
// its children, frames and labels; every top-level symbol exported under its name.
class LibraryWriter {
public:
    // The font every caption names; the game loads "assets/fonts/<name>.ttf" for it.
    static constexpr const char* CAPTION_FONT = "Arial";

    explicit LibraryWriter(std::string fileName);

    // Adds an area's symbols. Names must be unique within the library.
    void add(const LibrarySymbols& symbols, const std::string& area);
    // The file's bytes; empty when the tables are inconsistent (see errors()).
    std::vector<uint8_t> build();
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    struct Source {
        const ClipSpec* clip = nullptr;
        const BitmapSpec* bitmap = nullptr;
        std::string area;
    };

    int defineBitmap(const BitmapSpec& spec);
    int defineExportedClip(const std::string& name, const std::string& usedBy);
    int defineClip(const ClipSpec& spec, const std::string& path);
    int defineArt(const ClipSpec& spec, const std::string& path);
    // A caption edit text and where it sits in its clip.
    struct Caption {
        int id = 0;
        double x = 0, y = 0;
    };
    // One caption, or one per frame on a multi-frame clip; none on a box too small to read.
    std::vector<Caption> defineCaptions(const ClipSpec& spec);
    swfwriter::TagStream spriteBody(const ClipSpec& spec, int artId, const std::vector<Caption>& captions,
                                    const std::vector<int>& childIds) const;
    void error(const std::string& message);

    std::string m_fileName;
    std::vector<std::string> m_order; // exported names in table order
    std::map<std::string, Source> m_sources;
    std::deque<LibrarySymbols> m_tables; // keeps the specs alive at stable addresses
    std::map<std::string, int> m_ids;    // exported name -> character id
    std::set<std::string> m_defining;    // exported clips being defined (cycle check)
    swfwriter::TagStream m_tags;
    std::vector<std::pair<int, std::string>> m_exports;
    int m_nextId = 1;
    std::vector<std::string> m_errors;
};

} // namespace demodata
