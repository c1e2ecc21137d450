#include "platform/video/FfmpegVideoPlayer.h"

#include "platform/audio/Mixer.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"
#include "platform/render/Renderer.h"
#include "platform/video/MediaDecoder.h"
#include "platform/video/VideoAudioSource.h"
#include "platform/video/VideoFit.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform::video {
namespace {

// Two seconds of sound decoded ahead: far more than a well-made file interleaves, so the picture
// queue never waits on it.
constexpr std::size_t kAudioRing = VideoAudioSource::kRate * 2;
// Sound buffered before a play starts, so the first mixed block is not a gap.
constexpr std::size_t kAudioPrime = VideoAudioSource::kRate / 10;
// Compressed packets read ahead to reach the other track; beyond this the file is badly
// interleaved and its sound is let go.
constexpr std::size_t kMaxQueuedBytes = std::size_t(64) << 20;
// Under a stepped clock: how long one turn may wait for the decoder before going on anyway.
constexpr auto kSteppedWait = std::chrono::seconds(2);
// Under a stepped clock: pictures and sound decoded ahead of the clock before a turn goes on.
constexpr double kSteppedAheadMs = 100;
constexpr std::size_t kSteppedAudio = VideoAudioSource::kRate * 3 / 10;

} // namespace

struct FfmpegVideoPlayer::Session {
    std::string path;
    std::unique_ptr<MediaDecoder> decoder;
    std::shared_ptr<VideoAudioSource> audio;
    int videoWidth = 0, videoHeight = 0;
    std::atomic<int> outWidth{0}, outHeight{0};

    std::mutex mutex;
    std::condition_variable wake;     // the worker waits here for room
    std::condition_variable progress; // a stepped turn waits here for the worker
    std::deque<std::unique_ptr<VideoPicture>> queue;
    double audioStartMs = 0;
    bool quit = false;
    bool videoDone = false; // every picture is in the queue or shown
    bool done = false;      // the worker has finished
    std::thread worker;

    void run();
    // A trace from the worker, written on the main thread with the loop's queued work.
    void note(const std::string& message) const {
        flash::system::Runtime::instance().post(
            [line = "Video: " + path + ": " + message] { flash::utils::trace(line); });
    }
};

void FfmpegVideoPlayer::Session::run() {
    MediaDecoder& dec = *decoder;
    std::vector<float> pending;
    std::size_t pendingPos = 0;
    std::vector<std::unique_ptr<VideoPicture>> pictures;
    bool audioLetGo = false;
    for (;;) {
        std::size_t queued;
        {
            std::lock_guard lock(mutex);
            if (quit) break;
            queued = queue.size();
        }
        bool did = false;
        if (audio && !audio->finished()) {
            if (pendingPos < pending.size()) {
                const std::size_t n = audio->push(pending.data() + pendingPos, (pending.size() - pendingPos) / 2);
                pendingPos += n * 2;
                did = did || n > 0;
                if (pendingPos >= pending.size()) {
                    pending.clear();
                    pendingPos = 0;
                }
            }
            if (pending.empty() && !dec.audioDone() && (dec.queuedAudioPackets() > 0 || dec.endOfFile())) {
                dec.decodeAudio(pending);
                std::lock_guard lock(mutex);
                audioStartMs = dec.audioStartMs();
                did = true;
            }
            if (pending.empty() && (dec.audioDone() || audioLetGo)) {
                audio->finish();
                did = true;
            }
        }
        if (!dec.videoDone() && queued < kQueuePictures && (dec.queuedVideoPackets() > 0 || dec.endOfFile())) {
            dec.decodeVideo(pictures, outWidth.load(), outHeight.load());
            std::lock_guard lock(mutex);
            for (auto& p : pictures) queue.push_back(std::move(p));
            videoDone = dec.videoDone();
            pictures.clear();
            did = true;
        }
        const bool needAudio = audio && !audio->finished() && !dec.audioDone() && !audioLetGo &&
                               dec.queuedAudioPackets() == 0 && pending.empty();
        const bool needVideo = !dec.videoDone() && dec.queuedVideoPackets() == 0 && queued < kQueuePictures;
        if (!dec.endOfFile() && (needAudio || needVideo)) {
            if (dec.queuedBytes() < kMaxQueuedBytes) {
                if (!dec.readPacket() && !dec.readError().empty()) note(dec.readError());
                did = true;
            } else if (needAudio && !audioLetGo) {
                note("the sound lies too far from the picture; it is left out");
                audioLetGo = true;
                did = true;
            }
        }
        if (dec.videoDone() && (!audio || audio->finished())) break;
        if (did) {
            progress.notify_all();
            continue;
        }
        std::unique_lock lock(mutex);
        wake.wait_for(lock, std::chrono::milliseconds(5), [this] { return quit; });
    }
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    progress.notify_all();
}

FfmpegVideoPlayer::FfmpegVideoPlayer() = default;

FfmpegVideoPlayer::~FfmpegVideoPlayer() { stop(); }

void FfmpegVideoPlayer::setHandlers(std::function<void()> onReady, std::function<void()> onCompleted) {
    m_onReady = std::move(onReady);
    m_onCompleted = std::move(onCompleted);
}

void FfmpegVideoPlayer::post(bool completion) {
    flash::system::Runtime::instance().post([this, life = std::weak_ptr<int>(m_life), gen = m_generation, completion] {
        if (life.expired() || gen != m_generation) return; // stopped or replaced since
        // A copy: the handler may set new handlers or start another video.
        const std::function<void()> handler = completion ? m_onCompleted : m_onReady;
        if (handler) handler();
    });
}

void FfmpegVideoPlayer::play(const std::string& path) {
    stop();
    m_playing = true;
    m_shown = m_skipped = 0;
    m_clock = m_lastEnd = 0;
    auto s = std::make_shared<Session>();
    s->path = path;
    s->decoder = std::make_unique<MediaDecoder>(2);
    std::string why;
    if (!s->decoder->open(path, why)) {
        complete("cannot play " + path + ": " + why);
        return;
    }
    s->videoWidth = s->decoder->videoWidth();
    s->videoHeight = s->decoder->videoHeight();
    if (s->decoder->hasAudio()) s->audio = std::make_shared<VideoAudioSource>(kAudioRing);
    updateOutputSize(*s);
    m_session = s;
    s->worker = std::thread([raw = s.get()] { raw->run(); });
}

void FfmpegVideoPlayer::endSession() {
    if (m_voice) audio::Mixer::instance().stop(m_voice);
    m_voice.reset();
    if (auto s = std::move(m_session)) {
        {
            std::lock_guard lock(s->mutex);
            s->quit = true;
        }
        s->wake.notify_all();
        if (s->worker.joinable()) s->worker.join();
    }
    m_started = false;
    m_audioOver = false;
}

void FfmpegVideoPlayer::stop() {
    // Also drops a completion or ready call still queued.
    ++m_generation;
    m_picture.reset();
    m_playing = false;
    endSession();
}

void FfmpegVideoPlayer::complete(const std::string& why) {
    if (!why.empty()) flash::utils::trace("Video: " + why);
    stop();
    post(true);
}

void FfmpegVideoPlayer::setVolume(double volume) {
    m_volume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
    if (m_voice) audio::Mixer::instance().setTransform(m_voice, static_cast<float>(m_volume), 0);
}

bool FfmpegVideoPlayer::playing() const { return m_playing; }

std::shared_ptr<const VideoPicture> FfmpegVideoPlayer::picture() const { return m_picture; }

void FfmpegVideoPlayer::updateOutputSize(Session& s) const {
    const auto stage = flash::system::Runtime::instance().stage();
    if (!stage) return;
    const PixelRect fit = fitPicture(viewportPixels(render::Renderer::frameSize(*stage)), s.videoWidth, s.videoHeight);
    // The colour conversion's fast path takes widths in steps of 8 and even heights (three times
    // faster); the few pixels given up join the bars.
    s.outWidth = fit.width >= 8 ? fit.width / 8 * 8 : fit.width;
    s.outHeight = fit.height >= 2 ? fit.height / 2 * 2 : fit.height;
}

double FfmpegVideoPlayer::clock(double nowMs) {
    const Session& s = *m_session;
    if (m_voice && !m_audioOver) {
        double start;
        {
            std::lock_guard lock(m_session->mutex);
            start = s.audioStartMs;
        }
        // What the mixer has taken, less what still waits in the sound card before it is heard.
        const double c = start + static_cast<double>(s.audio->playheadFrame()) * 1000.0 / VideoAudioSource::kRate -
                         audio::Mixer::instance().output().latencyMs();
        if (s.audio->ended()) {
            // The sound is over (it may be shorter than the picture): the frame clock carries on from it.
            m_audioOver = true;
            m_audioEndClock = c;
            m_audioEndNow = nowMs;
        }
        return c;
    }
    if (m_audioOver) return m_audioEndClock + (nowMs - m_audioEndNow);
    return nowMs - m_startNow;
}

void FfmpegVideoPlayer::waitForDecoder(Session& s) {
    std::unique_lock lock(s.mutex);
    s.progress.wait_for(lock, kSteppedWait, [&] {
        if (s.done) return true;
        const bool pictures = s.queue.size() >= kQueuePictures ||
                              (!s.queue.empty() && s.queue.back()->ptsMs > m_clock + kSteppedAheadMs) || s.videoDone;
        const bool sound = !s.audio || s.audio->finished() || s.audio->buffered() >= kSteppedAudio;
        return pictures && sound;
    });
}

void FfmpegVideoPlayer::update(double nowMs) {
    if (!m_session) return;
    Session& s = *m_session;
    updateOutputSize(s);
    if (flash::system::Runtime::instance().steppedClock()) waitForDecoder(s);

    if (!m_started) {
        bool ready;
        {
            std::lock_guard lock(s.mutex);
            ready =
                (!s.queue.empty() || s.done) && (!s.audio || s.audio->finished() || s.audio->buffered() >= kAudioPrime);
        }
        if (!ready) return;
        m_started = true;
        m_startNow = nowMs;
        if (s.audio) {
            m_voice = audio::Mixer::instance().play(s.audio, static_cast<float>(m_volume), 0, nullptr, nowMs);
            if (!m_voice) {
                flash::utils::trace("Video: " + s.path + ": no voice free for the sound; the picture plays alone");
                m_audioOver = true;
                m_audioEndClock = 0;
                m_audioEndNow = nowMs;
            }
        }
        post(false);
    }

    m_clock = clock(nowMs);
    bool done;
    std::size_t taken = 0;
    {
        std::lock_guard lock(s.mutex);
        // The first picture shows at once; after it, the newest one the clock has reached, and the
        // ones it overtook are skipped.
        while (!s.queue.empty() && (!m_picture || s.queue.front()->ptsMs <= m_clock)) {
            std::unique_ptr<VideoPicture> p = std::move(s.queue.front());
            s.queue.pop_front();
            m_lastEnd = std::max(m_lastEnd, p->ptsMs + p->durationMs);
            m_picture = std::shared_ptr<const VideoPicture>(std::move(p));
            ++taken;
        }
        done = s.done && s.queue.empty();
    }
    if (taken > 0) {
        m_shown += 1;
        m_skipped += static_cast<std::int64_t>(taken) - 1;
        s.wake.notify_all();
    }
    if (!done) return;
    if (!m_picture) {
        complete(s.path + ": no picture could be decoded");
        return;
    }
    const bool soundOver = !s.audio || !m_voice || s.audio->ended();
    if (soundOver && m_clock >= m_lastEnd) complete("");
}

} // namespace platform::video
