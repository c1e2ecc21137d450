#pragma once
#include <cstdint>
#include <string>

namespace platform::audio {

class VorbisDecoder;

// What a sound file says about itself, read once when the sound loads (off the main thread), so
// a channel that plays it later needs no second look before it starts.
struct SoundHeader {
    enum class Status {
        Playable,
        Unreadable, // missing, or not an Ogg Vorbis stream we can decode (`error` says why)
        Silent,     // no length in the file and no samples either (`error` set when it is damaged)
    };

    Status status = Status::Unreadable;
    std::string error;
    int rate = 0;
    int channels = 0; // 1 or 2, after any mix-down
    int sourceChannels = 0;
    std::int64_t frames = 0; // 0 when the file does not say

    bool playable() const { return status == Status::Playable; }

    // Opens the file and reads its header. A file that states no length is probed for a first
    // block of samples when `probe` is set (an effect that turns out silent is not worth a channel).
    static SoundHeader read(const std::string& path, bool probe);
    // What an open decoder tells of its file.
    static SoundHeader of(const VorbisDecoder& decoder);
};

} // namespace platform::audio
