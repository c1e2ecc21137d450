/*
 * Wraps libvorbisfile. open checks the path and header and records rate, channel counts and total
 * frames. read pulls planar float blocks and interleaves them into 1 or 2 channels, and readAll
 * gathers frames up to a limit into a PcmData. seek moves to a PCM frame. Failures leave a text in
 * m_error instead of throwing. Streams with more than two channels are averaged down to mono.
 */
#include "platform/audio/VorbisDecoder.h"

#include "platform/audio/PcmData.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform::audio {

// The destructor runs ov_clear whenever the owning unique_ptr goes, including open's early return
// after ov_fopen succeeded.
struct VorbisDecoder::File {
    OggVorbis_File vf{};
    ~File() { ov_clear(&vf); }
};

namespace {
// Unknown codes fall back to a generic text.
const char* describe(int code) {
    switch (code) {
        case OV_EREAD: return "read error";
        case OV_ENOTVORBIS: return "not an Ogg Vorbis file";
        case OV_EVERSION: return "unsupported Vorbis version";
        case OV_EBADHEADER: return "damaged Vorbis header";
        case OV_EFAULT: return "internal decoder fault";
        case OV_EBADLINK: return "damaged stream";
        case OV_EINVAL: return "invalid stream";
        case OV_ENOSEEK: return "stream cannot seek";
        default: return "decoding error";
    }
}

// Interleaves planar decoder output into 1 or 2 output channels; extra channels are averaged.
void interleave(float** pcm, int inChannels, long frames, float* out, int outChannels) {
    // Stereo to stereo is a plain copy, with no averaging.
    if (inChannels == outChannels && outChannels == 2) {
        for (long i = 0; i < frames; ++i) {
            out[2 * i] = pcm[0][i];
            out[2 * i + 1] = pcm[1][i];
        }
        return;
    }
    if (inChannels == 1) {
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < outChannels; ++c) out[outChannels * i + c] = pcm[0][i];
        return;
    }
    // Other layouts write the mean of all input channels to each output channel, e.g. 6 channels
    // into 1 with scale 1/6.
    const float scale = 1.0f / static_cast<float>(inChannels);
    for (long i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < inChannels; ++c) sum += pcm[c][i];
        for (int c = 0; c < outChannels; ++c) out[outChannels * i + c] = sum * scale;
    }
}
} // namespace

VorbisDecoder::VorbisDecoder() = default;
VorbisDecoder::~VorbisDecoder() = default;

bool VorbisDecoder::open(const std::string& path) {
    // Resetting first means a failed open leaves the decoder closed, so read and seek fail.
    m_file.reset();
    m_error.clear();
    std::error_code ec;
    // The error_code overload does not throw; a missing path or a directory both give "file not
    // found".
    if (!std::filesystem::is_regular_file(path, ec)) {
        m_error = "file not found";
        return false;
    }
    auto file = std::make_unique<File>();
    const int rc = ov_fopen(path.c_str(), &file->vf);
    if (rc < 0) {
        // ov_fopen leaves nothing to clear on failure.
        file->vf = OggVorbis_File{};
        m_error = describe(rc);
        return false;
    }
    const vorbis_info* info = ov_info(&file->vf, -1);
    // Only 1000 to 384000 Hz and at least one channel are accepted.
    if (!info || info->channels < 1 || info->rate < 1000 || info->rate > 384000) {
        m_error = "unsupported channel count or sample rate";
        return false;
    }
    m_sourceChannels = info->channels;
    m_channels = info->channels == 2 ? 2 : 1;
    m_rate = static_cast<int>(info->rate);
    // ov_pcm_total is negative for an unseekable stream or on error; that is kept as 0, meaning
    // unknown.
    const ogg_int64_t total = ov_pcm_total(&file->vf, -1);
    m_totalFrames = total > 0 ? total : 0;
    m_bitstream = 0;
    m_file = std::move(file);
    return true;
}

// out must hold maxFrames times channels() floats. Fewer frames mean the end of the stream, an
// error, or too many holes, and m_error is set for the last two.
std::size_t VorbisDecoder::read(float* out, std::size_t maxFrames) {
    if (!m_file || maxFrames == 0) return 0;
    std::size_t done = 0;
    int holes = 0;
    while (done < maxFrames) {
        float** pcm = nullptr;
        const int want = static_cast<int>(std::min<std::size_t>(maxFrames - done, 4096));
        const long got = ov_read_float(&m_file->vf, &pcm, want, &m_bitstream);
        if (got == 0) break;
        if (got == OV_HOLE) {
            // A gap in the data: skip it, but never spin forever on a damaged file.
            if (++holes > 64) {
                m_error = "too many gaps in the stream";
                break;
            }
            continue;
        }
        if (got < 0) {
            m_error = describe(static_cast<int>(got));
            break;
        }
        // The current link of a chained stream may change its channel count, so it is asked for
        // each block, with the opening count as fallback.
        const vorbis_info* info = ov_info(&m_file->vf, m_bitstream);
        const int inChannels = info ? info->channels : m_sourceChannels;
        interleave(pcm, inChannels, got, out + done * static_cast<std::size_t>(m_channels), m_channels);
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// With no open file an empty PcmData with its default rate and channels comes back.
std::shared_ptr<PcmData> VorbisDecoder::readAll(std::int64_t maxFrames) {
    auto data = std::make_shared<PcmData>();
    if (!m_file) return data;
    data->rate = m_rate;
    data->channels = m_channels;
    const auto width = static_cast<std::size_t>(m_channels);
    if (m_totalFrames > 0 && m_totalFrames <= maxFrames)
        data->samples.reserve(static_cast<std::size_t>(m_totalFrames) * width);
    constexpr std::size_t kChunk = 4096;
    // The vector grows before each read and shrinks back to what came, so it holds only decoded
    // frames. Example: a limit of 10000 reads 4096, 4096, then 1808.
    while (data->frames() < maxFrames) {
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(kChunk, maxFrames - data->frames()));
        const std::size_t at = data->samples.size();
        data->samples.resize(at + want * width);
        const std::size_t got = read(data->samples.data() + at, want);
        data->samples.resize(at + got * width);
        if (got == 0) break;
    }
    data->samples.shrink_to_fit();
    return data;
}

bool VorbisDecoder::seek(std::int64_t frame) {
    if (!m_file) return false;
    const int rc = ov_pcm_seek(&m_file->vf, frame);
    // The failure text stays in m_error for the caller to trace.
    if (rc != 0) {
        m_error = describe(rc);
        return false;
    }
    return true;
}

} // namespace platform::audio
