#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {
constexpr std::size_t kBufferFrames = 256;
}

Voice::Voice(std::shared_ptr<VoiceSource> source, int outputRate, std::function<void()> onFinished)
    : m_source(std::move(source)), m_onFinished(std::move(onFinished)),
      m_step(static_cast<double>(m_source->rate()) / outputRate), m_buf(kBufferFrames * 2) {}

void Voice::setTransform(float volume, float pan) {
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    m_targetL = volume * (pan > 0 ? 1 - pan : 1.0f);
    m_targetR = volume * (pan < 0 ? 1 + pan : 1.0f);
    if (!m_mixed) {
        m_gainL = m_targetL;
        m_gainR = m_targetR;
    }
}

bool Voice::nextFrame(float& l, float& r, std::size_t outputsLeft) {
    if (m_bufPos == m_bufCount) {
        // Only what the rest of the block consumes (plus rounding), so little is read ahead.
        const auto need = static_cast<std::size_t>(m_frac + static_cast<double>(outputsLeft) * m_step) + 2;
        m_bufCount = m_source->read(m_buf.data(), std::min(need, kBufferFrames));
        m_bufPos = 0;
        if (m_bufCount == 0) return false;
        m_sourceStarted = true;
    }
    l = m_buf[2 * m_bufPos];
    r = m_buf[2 * m_bufPos + 1];
    ++m_bufPos;
    return true;
}

std::size_t Voice::finishOrStall(std::size_t missing) {
    if (m_source->ended()) {
        m_finished = true;
        return 0;
    }
    // A stream whose decoder fell behind: silence now, carry on later. One whose file is still
    // being opened has not fallen behind anything yet.
    return m_sourceStarted ? missing : 0;
}

std::size_t Voice::mix(float* out, std::size_t frames) {
    if (m_finished || m_stopped) return 0;
    std::size_t i = std::min(m_delay, frames);
    m_delay -= i;
    if (i == frames) return 0;
    m_mixed = true;

    // Gain changes glide over one block so volume steps and fades do not click.
    const auto n = static_cast<float>(frames - i);
    const float dL = (m_targetL - m_gainL) / n;
    const float dR = (m_targetR - m_gainR) / n;
    float gl = m_gainL, gr = m_gainR;
    float peakL = 0, peakR = 0;
    std::size_t stalled = 0;

    if (m_step == 1.0) {
        // Read exactly what this block needs, so the source's playhead is the channel's position.
        while (i < frames) {
            const std::size_t got = m_source->read(m_buf.data(), std::min(frames - i, kBufferFrames));
            if (got == 0) {
                stalled = finishOrStall(frames - i);
                break;
            }
            m_sourceStarted = true;
            float* o = out + 2 * i;
            const float* in = m_buf.data();
            for (std::size_t k = 0; k < got; ++k) {
                gl += dL;
                gr += dR;
                const float l = in[2 * k] * gl;
                const float r = in[2 * k + 1] * gr;
                o[2 * k] += l;
                o[2 * k + 1] += r;
                peakL = std::max(peakL, std::fabs(l));
                peakR = std::max(peakR, std::fabs(r));
            }
            i += got;
        }
        if (m_source->ended()) m_finished = true;
    } else {
        for (; i < frames; ++i) {
            bool starved = false;
            while (m_frac >= 1.0) {
                float l, r;
                if (!nextFrame(l, r, frames - i)) {
                    starved = true;
                    break;
                }
                m_aL = m_bL;
                m_aR = m_bR;
                m_bL = l;
                m_bR = r;
                m_frac -= 1.0;
            }
            if (starved) {
                stalled = finishOrStall(frames - i);
                break;
            }
            const auto f = static_cast<float>(m_frac);
            gl += dL;
            gr += dR;
            const float l = (m_aL + (m_bL - m_aL) * f) * gl;
            const float r = (m_aR + (m_bR - m_aR) * f) * gr;
            out[2 * i] += l;
            out[2 * i + 1] += r;
            peakL = std::max(peakL, std::fabs(l));
            peakR = std::max(peakR, std::fabs(r));
            m_frac += m_step;
        }
        if (m_frac >= 1.0 && m_bufPos == m_bufCount && m_source->ended()) m_finished = true;
    }
    m_gainL = m_targetL;
    m_gainR = m_targetR;
    m_peakL = peakL;
    m_peakR = peakR;
    return stalled;
}

void Voice::releaseSource() {
    if (!m_source) return;
    m_releasedPositionMs = positionMs();
    m_source.reset();
}

double Voice::positionMs() const {
    if (!m_source) return m_releasedPositionMs;
    // The resampler may hold a frame or two read ahead; a twentieth of a millisecond is not worth tracking.
    return static_cast<double>(m_source->playheadFrame()) * 1000.0 / m_source->rate();
}

} // namespace platform::audio
