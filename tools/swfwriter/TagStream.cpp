/*
 * Builds SWF tag records into one growing byte buffer. Each helper packs a tag body with a fresh
 * ByteWriter and passes it to tag(), which writes the record header and appends header and body to
 * m_aBytes. Calls return the stream so they can be chained, and tags land in call order. A
 * sprite's body is a separate TagStream whose bytes are copied whole into the sprite tag.
 */
#include "tools/swfwriter/TagStream.h"

#include "tools/swfwriter/ByteWriter.h"
#include "tools/swfwriter/ImageEncoding.h"

namespace swfwriter {

TagStream& TagStream::tag(int code, const std::vector<uint8_t>& body, TagOptions options) {
    ByteWriter w;
    // An override changes only the length written in the header; the real body is still appended
    // in full.
    const int64_t length = options.lengthOverride ? *options.lengthOverride : static_cast<int64_t>(body.size());
    // The short header keeps the length in the low 6 bits, where 63 means a 32-bit length follows.
    // So a length of 63 or more, or a negative override, needs the long form. For example,
    // showFrame (code 1, empty body) gives the u16 value 64.
    if (options.forceLong || length >= 63 || length < 0) {
        w.u16((static_cast<uint32_t>(code) << 6) | 63u);
        // A negative override is cast to its two's-complement value, so -1 is written as
        // 0xFFFFFFFF.
        w.u32(static_cast<uint32_t>(length));
    } else {
        w.u16((static_cast<uint32_t>(code) << 6) | static_cast<uint32_t>(length));
    }
    w.bytes(body);
    const auto& out = w.data();
    m_aBytes.insert(m_aBytes.end(), out.begin(), out.end());
    return *this;
}

TagStream& TagStream::raw(const std::vector<uint8_t>& bytes) {
    m_aBytes.insert(m_aBytes.end(), bytes.begin(), bytes.end());
    return *this;
}

TagStream& TagStream::removeObject2(int depth) {
    ByteWriter w;
    w.u16(static_cast<uint32_t>(depth));
    return tag(28, w.take());
}

TagStream& TagStream::frameLabel(const std::string& name, bool namedAnchor) {
    ByteWriter w;
    w.string(name);
    // The anchor flag byte follows the name only when it is set; otherwise no byte is written.
    if (namedAnchor) w.u8(1);
    return tag(43, w.take());
}

TagStream& TagStream::sceneAndFrameLabels(const std::vector<std::pair<uint32_t, std::string>>& scenes,
                                          const std::vector<std::pair<uint32_t, std::string>>& labels) {
    ByteWriter w;
    // All scene entries come before the label count, each as an encoded number followed by its
    // name.
    w.encodedU32(static_cast<uint32_t>(scenes.size()));
    for (const auto& [offset, name] : scenes) {
        w.encodedU32(offset);
        w.string(name);
    }
    w.encodedU32(static_cast<uint32_t>(labels.size()));
    for (const auto& [frame, name] : labels) {
        w.encodedU32(frame);
        w.string(name);
    }
    return tag(86, w.take());
}

TagStream& TagStream::namedSymbols(int code, const std::vector<std::pair<int, std::string>>& symbols) {
    ByteWriter w;
    w.u16(static_cast<uint32_t>(symbols.size()));
    for (const auto& [id, name] : symbols) {
        w.u16(static_cast<uint32_t>(id));
        w.string(name);
    }
    return tag(code, w.take());
}

TagStream& TagStream::defineSprite(int id, int frameCount, const TagStream& body, TagOptions options) {
    ByteWriter w;
    w.u16(static_cast<uint32_t>(id));
    w.u16(static_cast<uint32_t>(frameCount));
    // The body is copied as it is; no end tag is added here.
    w.bytes(body.bytes());
    return tag(39, w.take(), options);
}

TagStream& TagStream::defineBitsJPEG(int code, int id, const std::vector<uint8_t>& jpeg) {
    ByteWriter w;
    w.u16(static_cast<uint32_t>(id));
    w.bytes(jpeg);
    return tag(code, w.take());
}

TagStream& TagStream::defineBitsJPEGWithAlpha(int code, int id, const std::vector<uint8_t>& jpeg,
                                              const std::vector<uint8_t>& alpha, bool compressAlpha) {
    ByteWriter w;
    w.u16(static_cast<uint32_t>(id));
    // The JPEG length comes first so a reader can find where the alpha data starts.
    w.u32(static_cast<uint32_t>(jpeg.size()));
    w.bytes(jpeg);
    w.bytes(compressAlpha ? zlibCompress(alpha) : alpha);
    return tag(code, w.take());
}

TagStream& TagStream::defineBitsLossless(int version, int id, int format, int width, int height,
                                         const std::vector<uint8_t>& data, int colorTableSize) {
    ByteWriter w;
    w.u16(static_cast<uint32_t>(id));
    w.u8(static_cast<uint32_t>(format));
    w.u16(static_cast<uint32_t>(width));
    w.u16(static_cast<uint32_t>(height));
    // Format 3 stores the colour table size minus one, so 256 entries are written as 255. Other
    // formats write no byte here.
    if (format == 3) w.u8(static_cast<uint32_t>(colorTableSize - 1));
    w.bytes(zlibCompress(data));
    // Version 2 selects code 36; any other value selects 20.
    return tag(version == 2 ? 36 : 20, w.take());
}

TagStream& TagStream::defineFontName(int id, const std::string& name, const std::string& copyright) {
    ByteWriter w;
    w.u16(static_cast<uint32_t>(id));
    w.string(name);
    w.string(copyright);
    return tag(88, w.take());
}

} // namespace swfwriter
