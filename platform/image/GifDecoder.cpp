#include "platform/image/GifDecoder.h"

#include "platform/flash/display/BitmapData.h"
#include "platform/image/DecodeSupport.h"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <string>
#include <vector>

namespace platform::image::detail {
namespace {
constexpr std::string_view kFormat = "GIF";

struct GifSource {
    const uint8_t* bytes;
    size_t size;
    size_t pos;
};

int readFromMemory(GifFileType* gif, GifByteType* out, int count) {
    auto* src = static_cast<GifSource*>(gif->UserData);
    const size_t n = std::min(size_t(std::max(count, 0)), src->size - src->pos);
    std::memcpy(out, src->bytes + src->pos, n);
    src->pos += n;
    return int(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifPtr = std::unique_ptr<GifFileType, GifCloser>;

std::string gifError(int code) {
    const char* text = GifErrorString(code);
    return text ? text : "error " + std::to_string(code);
}

// Skips the rest of an extension; reads the transparent index when it is a graphics control block.
bool readExtension(GifFileType* gif, int& transparentIndex) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] == 4) {
        GraphicsControlBlock gcb;
        if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) transparentIndex = gcb.TransparentColor;
    }
    while (block)
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
    return true;
}

// Decodes the frame whose descriptor was just read onto a canvas of the logical screen.
std::shared_ptr<flash::display::BitmapData> readFrame(GifFileType* gif, int transparentIndex, size_t inputSize) {
    const GifImageDesc& frame = gif->Image;
    const int64_t left = frame.Left, top = frame.Top, fw = frame.Width, fh = frame.Height;
    if (fw <= 0 || fh <= 0) {
        decodeError(kFormat, "empty frame " + std::to_string(fw) + " x " + std::to_string(fh));
        return nullptr;
    }
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map || !map->Colors) {
        decodeError(kFormat, "no colour table");
        return nullptr;
    }
    const int64_t width = std::max<int64_t>(gif->SWidth, left + fw);
    const int64_t height = std::max<int64_t>(gif->SHeight, top + fh);
    if (!sizeWithinCaps(width, height, kFormat)) return nullptr;
    // An LZW code of b bits stands for at most 2^b pixels, so no frame packs more than 2731 pixels
    // into a byte; the clear canvas around a frame costs nothing, and is held to a loose bound.
    if (!inputCanHold(fw, fh, bytesFor(uint64_t(fw * fh), 2731), inputSize, kFormat) ||
        !inputCanHold(width, height, bytesFor(uint64_t(width * height), 16384), inputSize, kFormat))
        return nullptr;
    const bool covers = left == 0 && top == 0 && fw == width && fh == height;
    auto bitmap = allocateCanvas(width, height, transparentIndex >= 0 || !covers, kFormat);
    if (!bitmap) return nullptr;

    // Opaque ARGB per index; indices past the table and the transparent one stay clear.
    uint32_t palette[256] = {};
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i) {
        const GifColorType& c = map->Colors[i];
        palette[i] = 0xFF000000u | uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue;
    }
    if (transparentIndex >= 0 && transparentIndex < 256) palette[transparentIndex] = 0;

    std::vector<GifPixelType> line(static_cast<size_t>(fw));
    uint32_t* pixels = bitmap->data();
    auto readRow = [&](int64_t y) {
        if (DGifGetLine(gif, line.data(), int(fw)) == GIF_ERROR) return false;
        uint32_t* out = pixels + size_t(top + y) * size_t(width) + size_t(left);
        for (int64_t x = 0; x < fw; ++x) out[x] = palette[line[size_t(x)]];
        return true;
    };
    // Interlaced frames store every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
    static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = frame.Interlace ? kStart[pass] : 0, step = frame.Interlace ? kStep[pass] : 1;
        for (int64_t y = start; y < fh; y += step) {
            if (!readRow(y)) {
                decodeError(kFormat, gifError(gif->Error));
                return nullptr;
            }
        }
    }
    bitmap->markChanged();
    return bitmap;
}
} // namespace

std::shared_ptr<flash::display::BitmapData> decodeGif(const uint8_t* bytes, size_t size) {
    GifSource source{bytes, size, 0};
    int error = 0;
    GifPtr gif(DGifOpen(&source, readFromMemory, &error));
    if (!gif) {
        decodeError(kFormat, gifError(error));
        return nullptr;
    }
    int transparentIndex = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) break;
        if (record == EXTENSION_RECORD_TYPE) {
            if (!readExtension(gif.get(), transparentIndex)) break;
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif.get()) == GIF_ERROR) break;
            return readFrame(gif.get(), transparentIndex, size);
        } else if (record == TERMINATE_RECORD_TYPE) {
            decodeError(kFormat, "no image in the file");
            return nullptr;
        }
    }
    decodeError(kFormat, gifError(gif->Error));
    return nullptr;
}

} // namespace platform::image::detail
