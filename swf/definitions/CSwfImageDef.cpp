#include "swf/definitions/CSwfImageDef.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/flash/utils/ByteArray.h"
#include "platform/flash/utils/Trace.h"
#include "platform/image/ImageDecoder.h"
#include "swf/CSwf.h"
#include "swf/reader/SWFData.h"
#include "swf/reader/SWFError.h"
#include "swf/records/TagTypes.h"
#include "swf/utils/CSwfDrawingBudget.h"
#include "swf/utils/CSwfMemoryManager.h"

#include <algorithm>
#include <new>
#include <string>

namespace swfnew::dictionaryObjects {

using flash::display::BitmapData;
using readingStructures::TagTypes;
using utils::CSwfMemoryManager;

namespace {
// Deflate cannot shrink data more than this, so fewer input bytes cannot hold the pixels a header claims.
constexpr uint64_t kMaxDeflateRatio = 1032;
} // namespace

CSwfImageDef::~CSwfImageDef() { CSwfMemoryManager::forgetImage(*this); }

void CSwfImageDef::parse(datastream::SWFData& data) { storeFilePosition(data); }

void CSwfImageDef::unloadImageData() {
    m_pBitmapData.reset();
    utils::CSwfDrawingBudget::dropDrawingsUsing(*this);
}

uint64_t CSwfImageDef::getImageDataSize() const {
    if (!m_pBitmapData) return 0;
    return uint64_t(m_pBitmapData->width()) * uint64_t(m_pBitmapData->height()) * 4;
}

std::shared_ptr<BitmapData> CSwfImageDef::getBitmapData() {
    if (m_pBitmapData) return m_pBitmapData;
    if (m_nFailedGeneration && *m_nFailedGeneration == CSwfMemoryManager::generation()) return nullptr;
    auto bitmap = loadImageData();
    if (!bitmap) {
        flash::utils::trace("getBitmapData error - bitmapData is null!");
        m_nFailedGeneration = CSwfMemoryManager::generation();
        return nullptr;
    }
    m_nFailedGeneration.reset();
    m_pBitmapData = bitmap;
    m_bImageLoaded = true;
    // The budget may unload this very image when it alone fills half the budget; the caller still gets
    // the pixels it asked for.
    CSwfMemoryManager::addImage(*this);
    return bitmap;
}

void CSwfImageDef::traceFailure(const std::string& why) const {
    flash::utils::trace("SWF image " + std::to_string(m_nCharacterID) + " (" + TagTypes::name(m_nTagType) +
                        ") cannot be decoded: " + why);
}

std::shared_ptr<BitmapData> CSwfImageDef::loadImageData() {
    m_bLoaded = true;
    if (!m_pParentSWF || !m_pParentSWF->m_pDataStream.hasBackEnd()) {
        traceFailure("its library is closed");
        return nullptr;
    }
    try {
        datastream::SWFData body = m_pParentSWF->m_pDataStream.window(m_nFileOffset, encodedLength());
        switch (m_nTagType) {
            case TagTypes::TAG_DEFINE_BITS_JPEG_3: return parseJPEG3(body);
            case TagTypes::TAG_DEFINE_BITS_JPEG_2: return parseJPEG2(body);
            case TagTypes::TAG_DEFINE_BITS_JPEG_5: return parseJPEG5(body);
            case TagTypes::TAG_DEFINE_BITS_LOSSLESS: m_nVersion = 1; return parseLossLess(body);
            case TagTypes::TAG_DEFINE_BITS_LOSSLESS_2: m_nVersion = 2; return parseLossLess(body);
            case TagTypes::TAG_DEFINE_BITS: return parseBits(body);
            default: return nullptr;
        }
    } catch (const SWFError& e) {
        // The body is shorter than its own fields say.
        traceFailure(e.text());
    } catch (const std::bad_alloc&) {
        traceFailure("out of memory");
    }
    return nullptr;
}

// DefineBits data decodes only when it is a whole image: the library's JPEGTables are not joined.
std::shared_ptr<BitmapData> CSwfImageDef::parseBits(datastream::SWFData& body) { return parseJPEG2(body); }

std::shared_ptr<BitmapData> CSwfImageDef::parseJPEG2(datastream::SWFData& body) {
    const std::size_t size = body.bytesAvailable();
    const uint8_t* bytes = body.readSpan(size);
    return platform::image::decodeImage(bytes, size);
}

std::shared_ptr<BitmapData> CSwfImageDef::parseJPEG3(datastream::SWFData& body) {
    return parseJPEGWithAlpha(body, true);
}

std::shared_ptr<BitmapData> CSwfImageDef::parseJPEG5(datastream::SWFData& body) {
    return parseJPEGWithAlpha(body, false);
}

std::shared_ptr<BitmapData> CSwfImageDef::parseJPEGWithAlpha(datastream::SWFData& body, bool zlibAlpha) {
    const uint64_t alphaDataOffset = body.readUI32();
    const uint64_t rest = body.bytesAvailable();
    if (alphaDataOffset > rest) {
        traceFailure("alpha data offset " + std::to_string(alphaDataOffset) + " is past the end of the " +
                     std::to_string(rest) + " image bytes");
        return nullptr;
    }
    const uint8_t* image = body.readSpan(alphaDataOffset);
    const std::size_t alphaSize = rest - alphaDataOffset;
    const uint8_t* alpha = body.readSpan(alphaSize);
    // DefineBitsJPEG3 stores a zlib plane for colour that was multiplied by it; the engine's own tag
    // stores the plane as it is, for straight colour.
    const platform::image::AlphaPlaneFormat format =
        zlibAlpha ? platform::image::AlphaPlaneFormat{platform::image::AlphaCompression::Zlib,
                                                      platform::image::AlphaColour::Premultiplied}
                  : platform::image::AlphaPlaneFormat{platform::image::AlphaCompression::None,
                                                      platform::image::AlphaColour::Straight};
    return platform::image::decodeImage(image, alphaDataOffset, alphaSize ? alpha : nullptr, alphaSize, format);
}

std::shared_ptr<BitmapData> CSwfImageDef::parseLossLess(datastream::SWFData& body) {
    const uint32_t format = body.readUI8();
    if (format != 5) {
        // Colour-mapped (3) and 15-bit (4) images are not used by the game's art.
        flash::utils::trace("SWF ERROR : We only support 32 bit RGBA PNG files at the moment.");
        traceFailure("bitmap format " + std::to_string(format));
        return nullptr;
    }
    const int64_t width = body.readUI16();
    const int64_t height = body.readUI16();
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width <= 0 || height <= 0 || width > BitmapData::MAX_SIDE || height > BitmapData::MAX_SIDE ||
        width * height > BitmapData::MAX_PIXELS) {
        traceFailure("image size " + size + " is empty or over the limit");
        return nullptr;
    }
    const uint64_t expected = uint64_t(width) * uint64_t(height) * 4;
    const std::size_t packed = body.bytesAvailable();
    if (uint64_t(packed) * kMaxDeflateRatio < expected) {
        traceFailure(std::to_string(packed) + " bytes of data cannot hold " + size + " pixels");
        return nullptr;
    }
    // Inflated straight into the bitmap's own memory and converted in place (each pixel's four
    // bytes become its word at the same address): a full-screen background is 8 MB, and a second
    // buffer of that size cost more than the inflating itself.
    auto bitmap = std::make_shared<BitmapData>(int(width), int(height), m_nVersion == 2, 0);
    if (!bitmap->valid()) return nullptr; // BitmapData traced it
    uint32_t* out = bitmap->data();
    auto* bytes = reinterpret_cast<uint8_t*>(out);
    const uint8_t* zlib = body.readSpan(packed);
    if (!flash::utils::inflateZlibInto(zlib, packed, bytes, expected)) {
        traceFailure("pixel data does not inflate to the " + std::to_string(expected) + " bytes of " + size +
                     " pixels");
        return nullptr;
    }
    // Rows of A, R, G, B bytes. Version 1 has a pad byte in place of alpha and is opaque; version 2 is
    // premultiplied already, which is how bitmaps are stored, so only colour above its alpha is clamped.
    const std::size_t count = std::size_t(width) * std::size_t(height);
    const uint8_t* in = bytes;
    if (m_nVersion == 2) {
        for (std::size_t i = 0; i < count; ++i, in += 4) {
            const uint32_t a = in[0];
            const uint32_t px = a << 24 | std::min<uint32_t>(in[1], a) << 16 | std::min<uint32_t>(in[2], a) << 8 |
                                std::min<uint32_t>(in[3], a);
            out[i] = px;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i, in += 4) {
            const uint32_t px = 0xFF000000u | uint32_t(in[1]) << 16 | uint32_t(in[2]) << 8 | uint32_t(in[3]);
            out[i] = px;
        }
    }
    bitmap->markChanged();
    return bitmap;
}

} // namespace swfnew::dictionaryObjects
