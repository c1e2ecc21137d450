#pragma once
#include "swf/definitions/CDictionaryObject.h"
#include "swf/records/BitmapType.h"

namespace swfnew::dictionaryObjects {

// An image tag (DefineBits, DefineBitsJPEG2/3, the engine's tag 128, DefineBitsLossless/2). At load time
// it only remembers where its bytes are: m_nFileOffset (after the character id) and m_nTagLength - 2
// bytes from there. Its pixels are decoded from that range when they are first asked for.
class CSwfImageDef : public CDictionaryObject {
public:
    CSwfImageDef() : CDictionaryObject(CDictionaryObjectTypes::TYPE_IMAGE) {}

    int m_eImageType = readingStructures::BitmapType::JPEG;
    int m_nVersion = 0;          // 1 or 2 for the lossless tags, once decoded
    bool m_bImageLoaded = false; // decoded at least once

    // Remembers the body's position; the bytes themselves stay in the file.
    void parse(datastream::SWFData& data) override;

    // Number of encoded bytes after the character id.
    std::size_t encodedLength() const { return m_nTagLength >= 2 ? m_nTagLength - 2 : 0; }
};

} // namespace swfnew::dictionaryObjects
