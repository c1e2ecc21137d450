#include "platform/audio/SoundHeader.h"

#include "platform/audio/VorbisDecoder.h"

#include <vector>

namespace platform::audio {

SoundHeader SoundHeader::read(const std::string& path, bool probe) {
    SoundHeader header;
    VorbisDecoder decoder;
    if (!decoder.open(path)) {
        header.error = decoder.error();
        return header;
    }
    header.rate = decoder.rate();
    header.channels = decoder.channels();
    header.sourceChannels = decoder.sourceChannels();
    header.frames = decoder.totalFrames();
    header.status = Status::Playable;
    if (probe && header.frames == 0) {
        // No length in the file: it is silent, or its length shows only by playing it.
        constexpr std::size_t kProbeFrames = 4096;
        std::vector<float> block(kProbeFrames * 2);
        if (decoder.read(block.data(), kProbeFrames) == 0) {
            header.status = Status::Silent;
            header.error = decoder.error();
        }
    }
    return header;
}

} // namespace platform::audio
