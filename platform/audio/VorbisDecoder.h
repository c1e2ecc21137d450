#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::audio {

struct PcmData;

// One open Ogg Vorbis file, read as interleaved float frames of one or two channels.
// Files with more channels are mixed down to mono, so the mixer only ever sees mono or stereo.
class VorbisDecoder {
public:
    VorbisDecoder();
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    // False (with error() telling why) when the file is missing or not a readable Ogg Vorbis stream.
    bool open(const std::string& path);
    bool isOpen() const { return m_file != nullptr; }
    const std::string& error() const { return m_error; }

    int channels() const { return m_channels; } // 1 or 2, after any mix-down
    int sourceChannels() const { return m_sourceChannels; }
    int rate() const { return m_rate; }
    std::int64_t totalFrames() const { return m_totalFrames; } // 0 when unknown

    // Reads up to maxFrames frames into out (maxFrames * channels() floats). Returns the frames
    // read; 0 at the end of the stream or after an unrecoverable decoding error (see error()).
    std::size_t read(float* out, std::size_t maxFrames);
    // Reads the rest of the stream into memory, at most maxFrames frames. Stops early at a decoding
    // error (error() says so) and keeps what came before it.
    std::shared_ptr<PcmData> readAll(std::int64_t maxFrames);
    // Moves to a frame from the start; false (with error()) when the stream cannot seek there.
    bool seek(std::int64_t frame);

private:
    struct File;
    std::unique_ptr<File> m_file;
    std::string m_error;
    int m_channels = 0;
    int m_sourceChannels = 0;
    int m_rate = 0;
    std::int64_t m_totalFrames = 0;
    int m_bitstream = 0;
};

} // namespace platform::audio
