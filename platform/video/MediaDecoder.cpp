/*
 * Reads an MP4 through a reader built on pread and decodes its best video and audio tracks into
 * pictures and stereo float sound. open() must succeed before any other call; it sets up the
 * reader, the demuxer, both decoders and the resampler, all held in Impl and freed by its
 * destructor. After that the caller alternates readPacket(), which files each packet into the
 * queue of its track, with decodeVideo() and decodeAudio(), which feed those queues through their
 * decoder. Once the reader hits the end, each decoder is flushed once, and videoDone() and
 * audioDone() report when each track has nothing more to give.
 */
#include "platform/video/MediaDecoder.h"

#include "platform/flash/system/RegularFile.h"
#include "platform/flash/utils/Trace.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <deque>
#include <mutex>
#include <unistd.h>

namespace platform::video {
namespace {

// The size of the buffer handed to the reader; the reader owns it from then on, so the destructor
// frees it through io->buffer.
constexpr int kIoBuffer = 64 * 1024;

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Owns its packets and keeps `bytes` as the sum of their sizes; pop() takes the front, so callers
// check that `packets` is not empty first.
struct PacketQueue {
    std::deque<AVPacket*> packets;
    std::size_t bytes = 0;
    ~PacketQueue() { clear(); }
    void push(AVPacket* p) {
        // A negative size counts as zero, the same as in pop(), so push and pop cancel out
        // exactly.
        bytes += static_cast<std::size_t>(std::max(0, p->size));
        packets.push_back(p);
    }
    AVPacket* pop() {
        AVPacket* p = packets.front();
        packets.pop_front();
        bytes -= static_cast<std::size_t>(std::max(0, p->size));
        return p;
    }
    void clear() {
        for (AVPacket* p : packets) av_packet_free(&p);
        packets.clear();
        bytes = 0;
    }
};

} // namespace

struct MediaDecoder::Impl {
    int threads;
    flash::system::RegularFile file;
    // The only read cursor: pread leaves the descriptor's own offset alone, so readIo and seekIo
    // share this one.
    std::int64_t position = 0;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoIndex = -1, audioIndex = -1;
    SwsContext* sws = nullptr;    // colour conversion, unscaled
    SwsContext* resize = nullptr; // size change, in YUV
    AVFrame* scaled = nullptr;
    SwrContext* swr = nullptr;
    AVFrame* frame = nullptr;
    PacketQueue videoPackets, audioPackets;
    double startMs = 0;
    // Below zero until the first sound frame is decoded; audioStartMs() reports 0 until then.
    double audioStart = -1;
    // A 30 fps fallback, replaced in open() when the stream gives a usable frame rate.
    double frameMs = 1000.0 / 30;
    bool eof = false;
    // Flushed means the empty end packet has been sent. Finished means the decoder has answered
    // with its end, or has failed after the flush.
    bool videoFlushed = false, videoFinished = false;
    bool audioFlushed = false, audioFinished = false;
    // Counts decode, send and conversion failures. None of them stops decoding.
    int errors = 0;
    std::int64_t pictures = 0;
    std::string path;
    std::string readError;

    explicit Impl(int t) : threads(t) {}
    // The demuxer is closed before the reader is freed because the demuxer's pb points at it, and
    // the buffer is freed through io because the reader keeps it.
    ~Impl() {
        videoPackets.clear();
        audioPackets.clear();
        av_frame_free(&frame);
        sws_freeContext(sws);
        sws_freeContext(resize);
        av_frame_free(&scaled);
        swr_free(&swr);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    // Retries a read interrupted by a signal. It turns a zero read into the end of file and moves
    // the cursor by the bytes read. For example, at 100, a read of 30000 bytes leaves it at 30100.
    static int readIo(void* opaque, std::uint8_t* buf, int size) {
        auto* self = static_cast<Impl*>(opaque);
        for (;;) {
            const ssize_t n = ::pread(self->file.descriptor(), buf, static_cast<std::size_t>(size), self->position);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return AVERROR(errno);
            if (n == 0) return AVERROR_EOF;
            self->position += n;
            return static_cast<int>(n);
        }
    }
    // The force bit is masked off. AVSEEK_SIZE reports the size without moving. A negative result
    // is clamped to 0. For example, SEEK_END with -10 on a 1000-byte file gives 990. A position
    // past the end is kept, and the next read then reports the end.
    static std::int64_t seekIo(void* opaque, std::int64_t offset, int whence) {
        auto* self = static_cast<Impl*>(opaque);
        const auto size = static_cast<std::int64_t>(self->file.size());
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE: return size;
            case SEEK_SET: self->position = offset; break;
            case SEEK_CUR: self->position += offset; break;
            case SEEK_END: self->position = size + offset; break;
            default: return -1;
        }
        if (self->position < 0) self->position = 0;
        return self->position;
    }

    // Each failure frees the context, fills `why` and returns null. pkt_timebase is set so the
    // decoder reads packet times in the stream's own units.
    AVCodecContext* openCodec(AVStream* st, int threadCount, std::string& why) {
        const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
        if (!codec) {
            why = std::string("no decoder for ") + avcodec_get_name(st->codecpar->codec_id);
            return nullptr;
        }
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        if (!ctx || avcodec_parameters_to_context(ctx, st->codecpar) < 0) {
            avcodec_free_context(&ctx);
            why = "cannot set up the decoder";
            return nullptr;
        }
        ctx->pkt_timebase = st->time_base;
        ctx->thread_count = threadCount;
        const int rc = avcodec_open2(ctx, codec, nullptr);
        if (rc < 0) {
            avcodec_free_context(&ctx);
            why = "cannot open the decoder: " + avError(rc);
            return nullptr;
        }
        return ctx;
    }

    // The index of an MP4 names where every sample lies; a sample past the end means bytes are gone.
    bool indexFits(AVStream* st, std::string& why) const {
        const auto size = static_cast<std::int64_t>(file.size());
        const int n = avformat_index_get_entries_count(st);
        for (int i = 0; i < n; ++i) {
            const AVIndexEntry* e = avformat_index_get_entry(st, i);
            // For example, in a 1000-byte file, an entry at 900 with size 200 reaches 1100, so the
            // file is reported as truncated.
            if (e && e->pos + e->size > size) {
                why = "the file is truncated (" + std::to_string(size) + " bytes, its index reaches " +
                      std::to_string(e->pos + e->size) + ")";
                return false;
            }
        }
        return true;
    }

    // The frame as ARGB32 at w x h. A size change is made in the planar YUV of the video (cheap)
    // and the colour conversion then runs unscaled (the libraries' fast path): converting and
    // scaling in one pass costs three times as much.
    bool convert(const AVFrame& f, int w, int h, VideoPicture& pic) {
        // A zero or negative size is refused before any frame is allocated.
        if (w <= 0 || h <= 0) return false;
        const AVFrame* src = &f;
        if (w != f.width || h != f.height) {
            // The scaled frame is reused while the size stays the same, and it is reallocated only
            // when w or h changes.
            if (!scaled || scaled->width != w || scaled->height != h) {
                av_frame_free(&scaled);
                scaled = av_frame_alloc();
                if (!scaled) return false;
                scaled->format = AV_PIX_FMT_YUV420P;
                scaled->width = w;
                scaled->height = h;
                if (av_frame_get_buffer(scaled, 0) < 0) {
                    av_frame_free(&scaled);
                    return false;
                }
            }
            // The cached context comes back unchanged while the source size, format and target
            // stay the same, so only a change rebuilds it.
            resize = sws_getCachedContext(resize, f.width, f.height, static_cast<AVPixelFormat>(f.format), w, h,
                                          AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
            if (!resize) return false;
            sws_scale(resize, f.data, f.linesize, 0, f.height, scaled->data, scaled->linesize);
            src = scaled;
        }
        // Both sizes are w x h here, so this pass only converts colour, and point sampling costs
        // nothing.
        sws = sws_getCachedContext(sws, w, h, static_cast<AVPixelFormat>(src->format), w, h, AV_PIX_FMT_RGB32,
                                   SWS_POINT, nullptr, nullptr, nullptr);
        if (!sws) return false;
        pic.allocate(w, h);
        std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(pic.pixels.get()), nullptr, nullptr, nullptr};
        // One packed plane, 4 bytes a pixel, with rows laid end to end in pic.pixels.
        int stride[4] = {w * 4, 0, 0, 0};
        sws_scale(sws, src->data, src->linesize, 0, h, dst, stride);
        return true;
    }

    // Shifted by startMs so the file's first time is 0. For example, 90000 in a 1/90000 base is
    // 1000 ms, less startMs. A missing time gives -1.
    double toMs(std::int64_t ts, AVRational tb) const {
        if (ts == AV_NOPTS_VALUE) return -1;
        return static_cast<double>(ts) * av_q2d(tb) * 1000.0 - startMs;
    }
};

// `threads` is the thread count the video decoder is given in open(); the audio decoder gets one.
MediaDecoder::MediaDecoder(int threads) : m_impl(std::make_unique<Impl>(threads)) {
    // The libraries' own messages would reach the terminal; what matters is traced here instead.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
}
MediaDecoder::~MediaDecoder() = default;

bool MediaDecoder::open(const std::string& path, std::string& why) {
    Impl& m = *m_impl;
    m.path = path;
    // Any early return leaves what was set up so far in Impl, and its destructor frees it.
    if (!m.file.open(path, why)) return false;
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBuffer));
    if (!buffer) {
        why = "out of memory";
        return false;
    }
    // Our own reader: only the regular file we opened is read, and its name is never taken for a
    // protocol or a URL.
    m.io = avio_alloc_context(buffer, kIoBuffer, 0, &m, &Impl::readIo, nullptr, &Impl::seekIo);
    if (!m.io) {
        av_free(buffer);
        why = "out of memory";
        return false;
    }
    m.format = avformat_alloc_context();
    if (!m.format) {
        why = "out of memory";
        return false;
    }
    m.format->pb = m.io;
    // Marks pb as the caller's own, so closing the input leaves the reader to the destructor.
    m.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    const AVInputFormat* mp4 = av_find_input_format("mp4");
    // No name is passed: all reading goes through pb, and the format is fixed as MP4 rather than
    // probed.
    const int rc = avformat_open_input(&m.format, nullptr, mp4, nullptr);
    if (rc < 0) {
        // avformat_open_input frees the context on failure.
        why = "not a readable MP4 file (" + avError(rc) + ")";
        return false;
    }
    // start_time is in microseconds, so dividing by 1000 gives milliseconds.
    m.startMs = m.format->start_time != AV_NOPTS_VALUE ? static_cast<double>(m.format->start_time) / 1000.0 : 0;
    m.videoIndex = av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    m.audioIndex = av_find_best_stream(m.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (m.videoIndex < 0) {
        why = "the file has no video track";
        return false;
    }
    // An absent audio track has index -1 and is skipped.
    for (const int index : {m.videoIndex, m.audioIndex})
        if (index >= 0 && !m.indexFits(m.format->streams[index], why)) return false;

    AVStream* vs = m.format->streams[m.videoIndex];
    if (vs->codecpar->width <= 0 || vs->codecpar->height <= 0 || vs->codecpar->width > 8192 ||
        vs->codecpar->height > 8192) {
        why = "the video size " + std::to_string(vs->codecpar->width) + " x " + std::to_string(vs->codecpar->height) +
              " is unusable";
        return false;
    }
    m.video = m.openCodec(vs, m.threads, why);
    if (!m.video) return false;
    const AVRational rate = av_guess_frame_rate(m.format, vs, nullptr);
    // For example, 25 fps gives 40 ms a frame. The clamp keeps it between 1 and 1000 ms.
    if (rate.num > 0 && rate.den > 0) m.frameMs = std::clamp(1000.0 / av_q2d(rate), 1.0, 1000.0);

    if (m.audioIndex >= 0) {
        std::string audioWhy;
        AVStream* as = m.format->streams[m.audioIndex];
        m.audio = m.openCodec(as, 1, audioWhy);
        if (m.audio) {
            AVChannelLayout in{};
            // Uses the decoder's layout when it is known, and otherwise the default layout for its
            // channel count, at least mono.
            if (m.audio->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC && m.audio->ch_layout.nb_channels > 0)
                av_channel_layout_copy(&in, &m.audio->ch_layout);
            else
                av_channel_layout_default(&in, std::max(1, m.audio->ch_layout.nb_channels));
            AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
            // Every sound frame leaves as interleaved stereo float at kAudioRate, whatever it came
            // in as.
            const int src = swr_alloc_set_opts2(&m.swr, &out, AV_SAMPLE_FMT_FLT, kAudioRate, &in, m.audio->sample_fmt,
                                                m.audio->sample_rate, 0, nullptr);
            av_channel_layout_uninit(&in);
            // A sound that cannot be converted is dropped with its decoder. The picture still
            // plays.
            if (src < 0 || !m.swr || swr_init(m.swr) < 0) {
                audioWhy = "cannot convert its sound";
                swr_free(&m.swr);
                avcodec_free_context(&m.audio);
            }
        }
        if (!m.audio) {
            // The picture alone still plays, timed by its own clock.
            flash::utils::trace("Video: " + path + ": the sound is left out: " + audioWhy);
            // With the index at -1, readPacket() discards this track's packets.
            m.audioIndex = -1;
        }
    }
    m.frame = av_frame_alloc();
    if (!m.frame) {
        why = "out of memory";
        return false;
    }
    // Without sound, both flags start true, so audioDone() holds from the start and the caller
    // never waits on it.
    if (m.audioIndex < 0) m.audioFlushed = m.audioFinished = true;
    return true;
}

bool MediaDecoder::hasVideo() const { return m_impl->video != nullptr; }
bool MediaDecoder::hasAudio() const { return m_impl->audio != nullptr; }
int MediaDecoder::videoWidth() const { return m_impl->video ? m_impl->video->width : 0; }
int MediaDecoder::videoHeight() const { return m_impl->video ? m_impl->video->height : 0; }

double MediaDecoder::durationMs() const {
    const AVFormatContext* f = m_impl->format;
    // The duration is in microseconds. An unknown or non-positive duration gives 0.
    return f && f->duration != AV_NOPTS_VALUE && f->duration > 0 ? static_cast<double>(f->duration) / 1000.0 : 0;
}

// Reads until a packet belongs to the video or audio track and queues it. Other packets are
// unreferenced and the same packet is reused. On an error or the end it sets eof and returns
// false, and only a real error fills readError.
bool MediaDecoder::readPacket() {
    Impl& m = *m_impl;
    if (m.eof || !m.format) return false;
    // A failed allocation is treated as the end of the file.
    AVPacket* p = av_packet_alloc();
    if (!p) {
        m.eof = true;
        return false;
    }
    for (;;) {
        const int rc = av_read_frame(m.format, p);
        if (rc < 0) {
            if (rc != AVERROR_EOF) m.readError = "reading stopped: " + avError(rc);
            av_packet_free(&p);
            m.eof = true;
            return false;
        }
        if (p->stream_index == m.videoIndex) {
            m.videoPackets.push(p);
            return true;
        }
        if (p->stream_index == m.audioIndex) {
            m.audioPackets.push(p);
            return true;
        }
        av_packet_unref(p);
    }
}

bool MediaDecoder::endOfFile() const { return m_impl->eof; }
const std::string& MediaDecoder::readError() const { return m_impl->readError; }
std::size_t MediaDecoder::queuedVideoPackets() const { return m_impl->videoPackets.packets.size(); }
std::size_t MediaDecoder::queuedAudioPackets() const { return m_impl->audioPackets.packets.size(); }
std::size_t MediaDecoder::queuedBytes() const { return m_impl->videoPackets.bytes + m_impl->audioPackets.bytes; }

// Takes every picture the decoder has ready, then feeds it one queued packet at a time until
// pictures come out or input runs dry. It returns as soon as a batch exists, so each call adds
// only what one refill yields. A size of 0 keeps the frame's own size.
int MediaDecoder::decodeVideo(std::vector<std::unique_ptr<VideoPicture>>& out, int outWidth, int outHeight) {
    Impl& m = *m_impl;
    if (!m.video || m.videoFinished) return 0;
    int added = 0;
    for (;;) {
        int rc = avcodec_receive_frame(m.video, m.frame);
        if (rc == 0) {
            const int w = outWidth > 0 ? outWidth : m.frame->width;
            const int h = outHeight > 0 ? outHeight : m.frame->height;
            auto pic = std::make_unique<VideoPicture>();
            // A picture that fails to convert is counted as an error and dropped, and decoding
            // goes on.
            if (!m.convert(*m.frame, w, h, *pic)) {
                ++m.errors;
                av_frame_unref(m.frame);
                continue;
            }
            const AVRational tb = m.format->streams[m.videoIndex]->time_base;
            const double pts = m.toMs(m.frame->best_effort_timestamp, tb);
            // Without a timestamp, the index times the frame length is used. For example, after 9
            // pictures at 30 fps, this one gets 300 ms.
            pic->ptsMs = pts >= 0 ? pts : double(m.pictures) * m.frameMs;
            const double dur =
                m.frame->pkt_duration > 0 ? static_cast<double>(m.frame->pkt_duration) * av_q2d(tb) * 1000 : m.frameMs;
            // The packet's duration in the stream's base, or the frame length. Both are kept
            // between 1 and 1000 ms.
            pic->durationMs = std::clamp(dur, 1.0, 1000.0);
            av_frame_unref(m.frame);
            ++m.pictures;
            out.push_back(std::move(pic));
            ++added;
            continue;
        }
        if (rc == AVERROR_EOF) {
            m.videoFinished = true;
            return added;
        }
        // After the flush, a hard error ends the track so the loop cannot spin. Before it, the
        // next packet is tried.
        if (rc != AVERROR(EAGAIN)) {
            ++m.errors;
            m.videoFinished = m.videoFlushed;
            if (m.videoFinished) return added;
        }
        if (added > 0) return added;
        // The decoder wants input.
        if (!m.videoPackets.packets.empty()) {
            AVPacket* p = m.videoPackets.pop();
            rc = avcodec_send_packet(m.video, p);
            av_packet_free(&p);
            if (rc < 0 && rc != AVERROR(EAGAIN)) ++m.errors;
            continue;
        }
        // Once the file is read and the queue is empty, the decoder is flushed once. Its end is
        // then reported on a later receive.
        if (m.eof && !m.videoFlushed) {
            m.videoFlushed = true;
            avcodec_send_packet(m.video, nullptr);
            continue;
        }
        return added;
    }
}

bool MediaDecoder::videoDone() const { return !m_impl->video || m_impl->videoFinished; }

// Appends interleaved stereo floats to `out` and returns the frames added. At most one packet is
// sent each call, with all the frames it yields.
std::size_t MediaDecoder::decodeAudio(std::vector<float>& out) {
    Impl& m = *m_impl;
    if (!m.audio || m.audioFinished) return 0;
    std::size_t added = 0;
    const auto convert = [&](const AVFrame* f) {
        // `room` is an upper bound. `out` grows by it and then shrinks to what swr_convert wrote:
        // a room of 1024 adds 2048 floats first.
        const int room = swr_get_out_samples(m.swr, f ? f->nb_samples : 0);
        if (room <= 0) return;
        const std::size_t base = out.size();
        out.resize(base + std::size_t(room) * 2);
        std::uint8_t* dst[1] = {reinterpret_cast<std::uint8_t*>(out.data() + base)};
        const int n = swr_convert(m.swr, dst, room, f ? const_cast<const std::uint8_t**>(f->extended_data) : nullptr,
                                  f ? f->nb_samples : 0);
        out.resize(base + std::size_t(std::max(0, n)) * 2);
        added += std::size_t(std::max(0, n));
    };
    bool sent = false;
    for (;;) {
        const int rc = avcodec_receive_frame(m.audio, m.frame);
        if (rc == 0) {
            // The first decoded frame fixes the sound's start on the video timeline. A missing
            // time or one before the start counts as 0.
            if (m.audioStart < 0) {
                const double pts = m.toMs(m.frame->best_effort_timestamp, m.format->streams[m.audioIndex]->time_base);
                m.audioStart = std::max(0.0, pts);
            }
            convert(m.frame);
            av_frame_unref(m.frame);
            continue;
        }
        if (rc == AVERROR_EOF) {
            // A null frame drains the samples the resampler still holds.
            convert(nullptr); // what the resampler still holds
            m.audioFinished = true;
            return added;
        }
        if (rc != AVERROR(EAGAIN)) ++m.errors;
        // Returns once a packet has been sent, so one call never drains more than one packet's
        // sound.
        if (sent || added > 0) return added;
        if (!m.audioPackets.packets.empty()) {
            AVPacket* p = m.audioPackets.pop();
            const int s = avcodec_send_packet(m.audio, p);
            av_packet_free(&p);
            if (s < 0 && s != AVERROR(EAGAIN)) ++m.errors;
            sent = true;
            continue;
        }
        if (m.eof && !m.audioFlushed) {
            m.audioFlushed = true;
            avcodec_send_packet(m.audio, nullptr);
            continue;
        }
        return added;
    }
}

bool MediaDecoder::audioDone() const { return m_impl->audioFinished; }
// Reports 0 before the first sound frame, when the stored start is still -1.
double MediaDecoder::audioStartMs() const { return std::max(0.0, m_impl->audioStart); }
int MediaDecoder::errors() const { return m_impl->errors; }
std::int64_t MediaDecoder::picturesDecoded() const { return m_impl->pictures; }

} // namespace platform::video
