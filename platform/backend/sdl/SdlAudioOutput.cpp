#include "platform/backend/sdl/SdlAudioOutput.h"

#include "platform/audio/Mixer.h"

#include <SDL.h>

namespace platform::backend {
namespace {

void pullMixer(void* mixer, Uint8* stream, int len) {
    static_cast<audio::Mixer*>(mixer)->render(reinterpret_cast<float*>(stream), std::size_t(len) / (sizeof(float) * 2));
}

} // namespace

SdlAudioOutput::~SdlAudioOutput() { close(); }

bool SdlAudioOutput::open(audio::Mixer& mixer) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_reason = SDL_GetError();
        return false;
    }
    m_subsystem = true;
    SDL_AudioSpec want{};
    want.freq = audio::Mixer::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024; // about 23 ms: short enough for effects, long enough not to starve
    want.callback = pullMixer;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        m_reason = SDL_GetError();
        close();
        return false;
    }
    // One buffer is being played while the next is filled.
    m_latencyMs = have.freq > 0 ? 1000.0 * have.samples / have.freq : 0;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlAudioOutput::close() {
    if (m_device != 0) SDL_CloseAudioDevice(m_device); // waits for a running callback to return
    m_device = 0;
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystem = false;
}

} // namespace platform::backend
