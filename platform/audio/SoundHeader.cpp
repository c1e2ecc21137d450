/*
 * Turns what a VorbisDecoder reports into a SoundHeader. read() opens the file with its own
 * decoder, copies rate, channels and length, and, when asked, decodes one block of a file of
 * unknown length to tell a silent file from a playable one.
 */
#include "platform/audio/SoundHeader.h"

#include "platform/audio/VorbisDecoder.h"

#include <vector>

namespace platform::audio {

SoundHeader SoundHeader::of(const VorbisDecoder& decoder) {
    SoundHeader header;
    header.status = Status::Playable;
    header.rate = decoder.rate();
    header.channels = decoder.channels();
    header.sourceChannels = decoder.sourceChannels();
    header.frames = decoder.totalFrames();
    return header;
}

SoundHeader SoundHeader::read(const std::string& path, bool probe) {
    VorbisDecoder decoder;
    if (!decoder.open(path)) {
        // A default header is already Unreadable, so only the decoder's reason needs copying.
        SoundHeader header;
        header.error = decoder.error();
        return header;
    }
    SoundHeader header = of(decoder);
    if (probe && header.frames == 0) {
        // No length in the file: it is silent, or its length shows only by playing it.
        constexpr std::size_t kProbeFrames = 4096;
        std::vector<float> block(kProbeFrames * 2);
        // No frames in the first block marks it Silent; an empty error then means the file was
        // simply empty.
        if (decoder.read(block.data(), kProbeFrames) == 0) {
            header.status = Status::Silent;
            header.error = decoder.error();
        }
    }
    return header;
}

} // namespace platform::audio
