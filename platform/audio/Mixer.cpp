#include "platform/audio/Mixer.h"

#include "platform/audio/AudioLoader.h"
#include "platform/audio/DecodedAudioBudget.h"
#include "platform/audio/NullOutput.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform::audio {

namespace {
constexpr std::size_t kS16Block = 512;
constexpr std::size_t kPumpChunk = 1024;
// The feeder's nap between top-ups: a ring holds about a second, so this leaves a wide margin.
constexpr auto kFeederPeriod = std::chrono::milliseconds(15);
// Decoded by the loader when a stream starts, so its first mixed blocks have sound at once.
constexpr std::size_t kPrimeFrames = 8192;
// What pump() keeps decoded beyond the frames of the block it mixes (the resampler reads ahead).
constexpr std::size_t kPumpHeadroom = 512;
} // namespace

Mixer& Mixer::instance() {
    static Mixer mixer;
    return mixer;
}

Mixer::Mixer() : m_s16Scratch(kS16Block * 2), m_output(std::make_unique<NullOutput>()), m_pumpScratch(kPumpChunk * 2) {
    // Reserved once, so adding a voice never reallocates the list the device thread walks.
    m_voices.reserve(kMaxVoices);
}

Mixer::~Mixer() {
    m_output->close();
    stopFeeder();
}

std::shared_ptr<Voice> Mixer::play(std::shared_ptr<VoiceSource> source, float volume, float pan,
                                   std::function<void()> onFinished, double nowMs) {
    if (!source) return nullptr;
    auto voice = std::make_shared<Voice>(source, kRate, std::move(onFinished));
    voice->setTransform(volume, pan);
    if (!m_output->pullsItself()) {
        // The clocked output renders only at pump(); start the voice at the frame that matches now.
        // A call made before frames already rendered (a play that waited for its file) starts now.
        if (!m_timelineSet) dueFrame(nowMs);
        voice->delayStart(static_cast<std::size_t>(std::max<std::int64_t>(0, frameAt(nowMs) - m_renderedFrames)));
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_voices.size() >= kMaxVoices) return nullptr;
        m_voices.push_back(voice);
    }
    if (source->streamed()) {
        {
            std::lock_guard lock(m_streamMutex);
            m_streams.push_back(source);
        }
        // Opening the file and the first decoding are the loader's, never a frame's.
        AudioLoader::instance().submit(
            [weak = std::weak_ptr<VoiceSource>(source)] {
                if (auto s = weak.lock()) s->fillAhead(kPrimeFrames);
            },
            {}, AudioLoader::Priority::Urgent);
    }
    return voice;
}

void Mixer::stop(const std::shared_ptr<Voice>& voice) {
    if (!voice) return;
    {
        std::lock_guard lock(m_mutex);
        voice->markStopped();
        const auto it = std::find(m_voices.begin(), m_voices.end(), voice);
        if (it != m_voices.end()) m_voices.erase(it);
    }
    // Out of the list, so the device thread no longer reads it; released after the lock, so no
    // destructor runs under it.
    voice->releaseSource();
}

void Mixer::setTransform(const std::shared_ptr<Voice>& voice, float volume, float pan) {
    if (!voice) return;
    std::lock_guard lock(m_mutex);
    voice->setTransform(volume, pan);
}

double Mixer::positionMs(const std::shared_ptr<Voice>& voice) const {
    if (!voice) return 0;
    std::lock_guard lock(m_mutex);
    return voice->positionMs();
}

float Mixer::leftPeak(const std::shared_ptr<Voice>& voice) const {
    if (!voice) return 0;
    std::lock_guard lock(m_mutex);
    return voice->finished() || voice->stopped() ? 0.0f : voice->leftPeak();
}

float Mixer::rightPeak(const std::shared_ptr<Voice>& voice) const {
    if (!voice) return 0;
    std::lock_guard lock(m_mutex);
    return voice->finished() || voice->stopped() ? 0.0f : voice->rightPeak();
}

std::size_t Mixer::voiceCount() const {
    std::lock_guard lock(m_mutex);
    return m_voices.size();
}

void Mixer::attach(std::unique_ptr<AudioOutput> output) {
    // The old device must stop pulling before anything else changes.
    m_output->close();
    stopFeeder();
    if (!output) output = std::make_unique<NullOutput>();
    if (!output->open(*this)) {
        const std::string why = output->reason();
        flash::utils::trace("Audio: no sound device could be opened" + (why.empty() ? "" : " (" + why + ")") +
                            "; the game runs without sound");
        output = std::make_unique<NullOutput>();
        output->open(*this);
    }
    m_output = std::move(output);
    m_timelineSet = false;
    if (m_output->pullsItself()) startFeeder();
}

void Mixer::reset() {
    m_output->close();
    stopFeeder();
    AudioLoader::instance().reset();
    std::vector<std::shared_ptr<Voice>> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped.swap(m_voices);
        m_voices.reserve(kMaxVoices);
        m_limiter.reset();
    }
    {
        std::lock_guard lock(m_streamMutex);
        m_streams.clear();
    }
    for (const auto& voice : dropped) voice->releaseSource();
    DecodedAudioBudget::instance().reset();
    m_output = std::make_unique<NullOutput>();
    m_timelineSet = false;
    m_renderedFrames = 0;
    m_underruns = 0;
}

std::int64_t Mixer::frameAt(double nowMs) const {
    if (!std::isfinite(nowMs)) return m_renderedFrames;
    // Held to a range that converts safely: some 60 000 years of audio.
    const double frames = std::clamp(std::floor((nowMs - m_timelineBaseMs) * kRate / 1000.0), -1e17, 1e17);
    return static_cast<std::int64_t>(frames);
}

std::int64_t Mixer::dueFrame(double nowMs) {
    if (!std::isfinite(nowMs)) return m_renderedFrames;
    if (!m_timelineSet) {
        m_timelineSet = true;
        m_timelineBaseMs = nowMs;
        m_renderedFrames = 0;
    }
    const std::int64_t due = frameAt(nowMs);
    if (due >= m_renderedFrames) return due;
    // The clock went back (a fresh clock after a reset): carry on from here.
    m_timelineBaseMs = nowMs - static_cast<double>(m_renderedFrames) * 1000.0 / kRate;
    return m_renderedFrames;
}

void Mixer::pump(double nowMs) {
    // On a stepped clock game time waits for the file work (so a run is the same every time); on
    // the real clock a sound whose file is not read yet starts when it is, from its start.
    const bool waitForFiles = flash::system::Runtime::instance().steppedClock();
    auto& loader = AudioLoader::instance();
    if (waitForFiles) loader.waitIdle();
    // Sounds whose headers came in start the channels played meanwhile, from the time of the call.
    loader.deliver();
    if (!m_output->pullsItself()) {
        const std::int64_t due = dueFrame(nowMs);
        if (voiceCount() == 0 && !m_output->keepsSamples()) {
            m_renderedFrames = due; // nothing to hear and nobody listening: skip the silence
        }
        while (m_renderedFrames < due) {
            const auto n = static_cast<std::size_t>(std::min<std::int64_t>(kPumpChunk, due - m_renderedFrames));
            topUpStreams(n, waitForFiles);
            render(m_pumpScratch.data(), n);
            m_output->write(m_pumpScratch.data(), n);
            m_renderedFrames += static_cast<std::int64_t>(n);
        }
    }
    collectEnded();
}

void Mixer::collectEnded() {
    std::vector<std::shared_ptr<Voice>> ended;
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_voices.begin(); it != m_voices.end();) {
            if ((*it)->finished()) {
                ended.push_back(std::move(*it));
                it = m_voices.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& voice : ended) {
        voice->releaseSource();
        if (auto handler = voice->takeFinishHandler()) handler();
    }
}

void Mixer::render(float* stereo, std::size_t frames) {
    std::fill(stereo, stereo + frames * 2, 0.0f);
    std::size_t stalled = 0;
    std::lock_guard lock(m_mutex);
    for (const auto& voice : m_voices) stalled += voice->mix(stereo, frames);
    m_limiter.process(stereo, frames);
    if (stalled) m_underruns.fetch_add(stalled, std::memory_order_relaxed);
}

void Mixer::renderS16(std::int16_t* stereo, std::size_t frames) {
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(kS16Block, frames - done);
        render(m_s16Scratch.data(), n);
        for (std::size_t i = 0; i < n * 2; ++i) {
            const float v = std::clamp(m_s16Scratch[i], -1.0f, 1.0f);
            stereo[done * 2 + i] = static_cast<std::int16_t>(std::lrint(v * 32767.0f));
        }
        done += n;
    }
}

std::vector<std::shared_ptr<VoiceSource>> Mixer::liveStreams() {
    std::vector<std::shared_ptr<VoiceSource>> live;
    std::lock_guard lock(m_streamMutex);
    std::erase_if(m_streams, [](const auto& weak) { return weak.expired(); });
    live.reserve(m_streams.size());
    for (const auto& weak : m_streams)
        if (auto s = weak.lock()) live.push_back(std::move(s));
    return live;
}

void Mixer::feedStreams() {
    for (const auto& s : liveStreams())
        if (s->wantsFill()) s->fill();
}

void Mixer::topUpStreams(std::size_t frames, bool openFiles) {
    // Only what the block needs: decoding spread evenly over the frames, never a second of every
    // stream in one of them.
    for (const auto& s : liveStreams()) {
        if (!openFiles && !s->ready()) continue;
        const auto need = static_cast<std::size_t>(static_cast<double>(frames) * s->rate() / kRate) + kPumpHeadroom;
        s->fillAhead(need);
    }
}

void Mixer::startFeeder() {
    if (m_feeder.joinable()) return;
    {
        std::lock_guard lock(m_streamMutex);
        m_feederQuit = false;
    }
    m_feeder = std::thread([this] { feederLoop(); });
}

void Mixer::stopFeeder() {
    if (!m_feeder.joinable()) return;
    {
        std::lock_guard lock(m_streamMutex);
        m_feederQuit = true;
    }
    m_feederWake.notify_all();
    m_feeder.join();
}

void Mixer::feederLoop() {
    std::unique_lock lock(m_streamMutex);
    while (!m_feederQuit) {
        lock.unlock();
        feedStreams();
        lock.lock();
        m_feederWake.wait_for(lock, kFeederPeriod, [this] { return m_feederQuit; });
    }
}

} // namespace platform::audio
