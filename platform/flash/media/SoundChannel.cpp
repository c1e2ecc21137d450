/*
 * Drives the playback side of a sound channel. create fixes the start time and transform, and
 * begin hands a voice source to the mixer at most once. Completion travels from the mixer's end
 * callback through the runtime's posted work to complete, which dispatches SOUND_COMPLETE at most
 * once and never after stop. Position and peaks come from the mixer while a voice exists;
 * otherwise they come from the stored start time or zero.
 */
#include "platform/flash/media/SoundChannel.h"

#include "platform/audio/Mixer.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <cmath>

namespace flash::media {

using platform::audio::Mixer;

SoundChannel::~SoundChannel() = default;

std::shared_ptr<SoundChannel> SoundChannel::create(const SoundTransform& transform, double startMs) {
    auto channel = std::shared_ptr<SoundChannel>(new SoundChannel());
    channel->set_soundTransform(transform);
    // NaN and infinite start times become 0, and negative ones are raised to 0.
    channel->m_startMs = std::isfinite(startMs) ? std::max(startMs, 0.0) : 0.0;
    return channel;
}

void SoundChannel::begin(std::shared_ptr<platform::audio::VoiceSource> source, double nowMs) {
    // Only the first begin takes effect, and a channel already stopped stays silent and posts no
    // completion.
    if (m_stopped || m_voice) return;
    // A weak reference keeps neither the mixer nor the posted task from letting a dropped channel
    // die; its completion then finds nothing to lock.
    std::weak_ptr<SoundChannel> weak = weak_from_this();
    // The mixer reports the end from pump(); the event itself waits for the posted-work pass.
    auto onEnd = [weak] {
        system::Runtime::instance().post([weak] {
            if (auto self = weak.lock()) self->complete();
        });
    };
    if (source) {
        m_voice = Mixer::instance().play(std::move(source), static_cast<float>(m_transform.volume),
                                         static_cast<float>(m_transform.pan), onEnd, nowMs);
        if (!m_voice)
            utils::trace("Sound: " + std::to_string(Mixer::kMaxVoices) +
                         " channels are playing already; this one stays silent");
    }
    if (!m_voice) {
        m_startMs = 0; // a silent channel is at no place in any sound
        // Calling onEnd still only posts, so a silent channel's event arrives in the posted-work
        // pass just like a real end.
        onEnd();
    }
}

void SoundChannel::stop() {
    m_stopped = true;
    if (m_voice) Mixer::instance().stop(m_voice);
}

double SoundChannel::position() const { return m_voice ? Mixer::instance().positionMs(m_voice) : m_startMs; }

void SoundChannel::set_soundTransform(const SoundTransform& transform) {
    if (!std::isfinite(transform.volume) || !std::isfinite(transform.pan)) {
        utils::trace("Sound: a volume or pan that is not a number was ignored");
        return;
    }
    m_transform = SoundTransform(std::clamp(transform.volume, 0.0, 1.0), std::clamp(transform.pan, -1.0, 1.0));
    if (m_voice)
        Mixer::instance().setTransform(m_voice, static_cast<float>(m_transform.volume),
                                       static_cast<float>(m_transform.pan));
}

double SoundChannel::leftPeak() const { return m_voice ? Mixer::instance().leftPeak(m_voice) : 0.0; }

double SoundChannel::rightPeak() const { return m_voice ? Mixer::instance().rightPeak(m_voice) : 0.0; }

void SoundChannel::complete() {
    // Guards against a completion posted before stop() ran and against a second delivery.
    if (m_stopped || m_completed) return;
    m_completed = true;
    events::Event event(events::Event::SOUND_COMPLETE);
    dispatchEvent(event);
}

} // namespace flash::media
