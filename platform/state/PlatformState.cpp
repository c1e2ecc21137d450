#include "platform/state/PlatformState.h"

#include "platform/assets/Assets.h"
#include "platform/audio/Mixer.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/GlyphCache.h"
#include "platform/tween/Tweener.h"
#include "platform/video/VideoPlayer.h"

namespace platform {

void resetPlatformState() {
    // Saves still on their way land in the folder they were meant for, before it changes.
    flash::net::SolWriter::instance().waitUntilIdle();
    // Tweens and voices first: they point at objects of the world the runtime reset drops.
    platform::tween::Tweener::reset();
    // Before the mixer: a playing video holds a voice and a decoding thread.
    video::VideoPlayer::resetCurrent();
    audio::Mixer::instance().reset();
    flash::system::Runtime::instance().reset();
    text::FontRegistry::instance().clear();
    text::GlyphCache::instance().clear();
    platform::render::Renderer::shared().clearCaches();
    platform::assets::Assets::reset();
    flash::system::ApplicationStorage::setDirectory("");
}

} // namespace platform
