#pragma once
#include "tools/swfwriter/EditText.h"
#include "tools/swfwriter/PlaceObject.h"
#include "tools/swfwriter/Shape.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace swfwriter {

// How a tag's record header is written.
struct TagOptions {
    bool forceLong = false;                // the long form even for a short body
    std::optional<int64_t> lengthOverride; // written instead of the real length (may be negative or wrong)
};

// A sequence of tags: the root timeline of a file or the body of a sprite.
class TagStream {
public:
    TagStream& tag(int code, const std::vector<uint8_t>& body, TagOptions options = {});
    TagStream& raw(const std::vector<uint8_t>& bytes);

    TagStream& end() { return tag(0, {}); }
    TagStream& showFrame() { return tag(1, {}); }
    TagStream& placeObject2(const PlaceObject& p) { return tag(26, p.body(2)); }
    TagStream& placeObject3(const PlaceObject& p) { return tag(70, p.body(3)); }
    TagStream& removeObject2(int depth);
    TagStream& frameLabel(const std::string& name, bool namedAnchor = false);
    TagStream& sceneAndFrameLabels(const std::vector<std::pair<uint32_t, std::string>>& scenes,
                                   const std::vector<std::pair<uint32_t, std::string>>& labels);
    TagStream& exportAssets(const std::vector<std::pair<int, std::string>>& symbols) {
        return namedSymbols(56, symbols);
    }
    TagStream& symbolClass(const std::vector<std::pair<int, std::string>>& symbols) {
        return namedSymbols(76, symbols);
    }
    // The sprite's tags are taken as they are (end them with end()).
    TagStream& defineSprite(int id, int frameCount, const TagStream& body, TagOptions options = {});
    TagStream& defineShape(const Shape& shape, TagOptions options = {}) {
        return tag(shape.tagCode(), shape.body(), options);
    }
    TagStream& jpegTables(const std::vector<uint8_t>& bytes) { return tag(8, bytes); }
    // DefineBits (6) or DefineBitsJPEG2 (21): the image bytes after the id.
    TagStream& defineBitsJPEG(int code, int id, const std::vector<uint8_t>& jpeg);
    // DefineBitsJPEG3 (35, alpha given raw and zlib-compressed here) or the engine's tag 128 (raw alpha).
    TagStream& defineBitsJPEGWithAlpha(int code, int id, const std::vector<uint8_t>& jpeg,
                                       const std::vector<uint8_t>& alpha, bool compressAlpha);
    // DefineBitsLossless (version 1, code 20) or DefineBitsLossless2 (version 2, code 36); the pixel data
    // (and colour table for format 3) is given uncompressed and compressed here.
    TagStream& defineBitsLossless(int version, int id, int format, int width, int height,
                                  const std::vector<uint8_t>& data, int colorTableSize = 0);
    TagStream& defineEditText(const EditText& text) { return tag(37, text.body()); }
    TagStream& defineFontName(int id, const std::string& name, const std::string& copyright = "");

    const std::vector<uint8_t>& bytes() const { return m_aBytes; }
    std::size_t size() const { return m_aBytes.size(); }

private:
    TagStream& namedSymbols(int code, const std::vector<std::pair<int, std::string>>& symbols);
    std::vector<uint8_t> m_aBytes;
};

} // namespace swfwriter
