#pragma once
#include "platform/video/VideoPicture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::video {

// Reads an MP4 file and decodes its first video and first audio track: pictures converted to the
// stage's ARGB32 at a chosen size, sound resampled to the mixer's 44100 Hz interleaved stereo float.
// Not thread-safe: one thread drives it. Packets are read ahead into a queue per track, so either
// track can be decoded without waiting for the other, however the file interleaves them.
class MediaDecoder {
public:
    static constexpr int kAudioRate = 44100;

    // `threads`: decoder threads for the picture (0 lets the codec choose).
    explicit MediaDecoder(int threads = 0);
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    // Opens a regular file as MP4 and its decoders. False, with the reason, when it is missing, not
    // a regular file, not an MP4, truncated (its index points past the end) or has no track that
    // can be decoded.
    bool open(const std::string& path, std::string& why);

    bool hasVideo() const;
    bool hasAudio() const;
    int videoWidth() const;
    int videoHeight() const;
    // The playing time the file declares; 0 when unknown.
    double durationMs() const;

    // Reads one packet into its track's queue. False at the end of the file (a read error counts
    // as the end; readError() then says why, for the caller to report on its own thread).
    bool readPacket();
    bool endOfFile() const;
    const std::string& readError() const;
    std::size_t queuedVideoPackets() const;
    std::size_t queuedAudioPackets() const;
    std::size_t queuedBytes() const;

    // Decodes queued video until a picture comes out (appended to `out`, made at outWidth x
    // outHeight, or the video's size when those are 0) or the queue is empty; at the end of the
    // file it drains the decoder. Returns the number of pictures added.
    int decodeVideo(std::vector<std::unique_ptr<VideoPicture>>& out, int outWidth, int outHeight);
    // True once every picture of the file has come out.
    bool videoDone() const;

    // Decodes one queued audio packet (or, at the end of the file, drains the decoder), appending
    // stereo frames to `out`. Returns the number of frames added.
    std::size_t decodeAudio(std::vector<float>& out);
    bool audioDone() const;
    // Where the first decoded sound sits on the video's timeline.
    double audioStartMs() const;

    // Packets the decoders refused or pictures that could not be converted.
    int errors() const;
    // Pictures decoded so far.
    std::int64_t picturesDecoded() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform::video
