#pragma once
#include "swf/definitions/CDictionaryObject.h"
#include "swf/records/BitmapType.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace flash::display {
class BitmapData;
}

namespace swfnew::dictionaryObjects {

// An image tag (DefineBits, DefineBitsJPEG2/3, the engine's tag 128, DefineBitsLossless/2). At load time
// it only remembers where its bytes are: m_nFileOffset (after the character id) and m_nTagLength - 2
// bytes from there. Its pixels are decoded from that range, straight into premultiplied ARGB32, when
// they are first asked for; the image budget (CSwfMemoryManager) may unload them again, and the next
// request decodes them anew.
//
// The bytes are untrusted: every size, offset and inflated length is checked before use, and an image
// that cannot be decoded gives trace lines and no bitmap, never an exception.
class CSwfImageDef : public CDictionaryObject {
public:
    CSwfImageDef() : CDictionaryObject(CDictionaryObjectTypes::TYPE_IMAGE) {}
    ~CSwfImageDef() override;
    CSwfImageDef(const CSwfImageDef&) = delete;
    CSwfImageDef& operator=(const CSwfImageDef&) = delete;

    int m_eImageType = readingStructures::BitmapType::JPEG;
    int m_nVersion = 0;                                        // 1 or 2 for the lossless tags, once decoded
    std::shared_ptr<flash::display::BitmapData> m_pBitmapData; // null when not decoded or unloaded
    bool m_bImageLoaded = false;                               // decoded at least once

    // Remembers the body's position; the bytes themselves stay in the file.
    void parse(datastream::SWFData& data) override;

    // The decoded bitmap, decoding it first when needed, and listing it with the image budget. A fresh
    // decode is returned even when the budget unloads it at once. Null when the bytes cannot be
    // decoded; such an image is not tried again until the budget starts a new generation (at a scene
    // change), so a clip rebuilding its frame does not decode it in vain every frame.
    std::shared_ptr<flash::display::BitmapData> getBitmapData();
    // Drops the definition's reference, and the prepared shape drawings filling with it; the image
    // budget is not told (CSwfMemoryManager::removeImage is).
    void unloadImageData();
    // width x height x 4 of the decoded bitmap, 0 when there is none.
    uint64_t getImageDataSize() const;

    // Decodes the pixels from the file; null (with trace lines) when they cannot be decoded.
    std::shared_ptr<flash::display::BitmapData> loadImageData();

    // Number of encoded bytes after the character id.
    std::size_t encodedLength() const { return m_nTagLength >= 2 ? m_nTagLength - 2 : 0; }

private:
    // Each reads the body through `body`, bounded to it.
    std::shared_ptr<flash::display::BitmapData> parseBits(datastream::SWFData& body);
    std::shared_ptr<flash::display::BitmapData> parseJPEG2(datastream::SWFData& body);
    std::shared_ptr<flash::display::BitmapData> parseJPEG3(datastream::SWFData& body);
    std::shared_ptr<flash::display::BitmapData> parseJPEG5(datastream::SWFData& body);
    std::shared_ptr<flash::display::BitmapData> parseLossLess(datastream::SWFData& body);
    // Encoded image bytes followed by an alpha plane, at AlphaDataOffset, as tags 35 and 128 lay them out.
    std::shared_ptr<flash::display::BitmapData> parseJPEGWithAlpha(datastream::SWFData& body, bool zlibAlpha);
    void traceFailure(const std::string& why) const;

    std::optional<uint64_t> m_nFailedGeneration; // the budget's generation of the last failed decode
};

} // namespace swfnew::dictionaryObjects
