#include "engine/extension/CNativeVideo.h"

#include "engine/CCallback.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "engine/sound/CSoundManager.h"
#include "platform/flash/utils/Trace.h"
#include "platform/video/VideoPlayer.h"

namespace extension {

CORECODE_METHODS(CNativeVideo, corecode::CObject,
                 {"onVideoCompleted", corecode::method(&CNativeVideo::onVideoCompleted)},
                 {"onReadyForPlayback", corecode::method(&CNativeVideo::onReadyForPlayback)},
                 {"stop", corecode::method(&CNativeVideo::stop)}, {"play", corecode::method(&CNativeVideo::play)})

void CNativeVideo::init() {
    construct();
    setCallback(self<CNativeVideo>());
}

void CNativeVideo::onVideoCompleted() {
    flash::utils::trace("callback");
    // A copy: the callback changes scene, which may set another one.
    if (const auto cb = m_pVideoCompletedCB) cb();
}

void CNativeVideo::setVideoCompleteCB(std::function<void()> cb) { m_pVideoCompletedCB = std::move(cb); }

void CNativeVideo::onReadyForPlayback() {
    if (const auto cb = m_pReadyForPlayCB) cb();
}

void CNativeVideo::setReadyForPlaybackCB(std::function<void()> cb) { m_pReadyForPlayCB = std::move(cb); }

void CNativeVideo::stop() { Stop(); }

void CNativeVideo::play(const std::string& name) {
    // Registered again with the player of the moment (a test may have put in its own since).
    setCallback(self<CNativeVideo>());
    Play("assets/" + name + ".mp4");
}

void CNativeVideo::construct() {
    // The player lives as long as the process (made on first use); nothing to create per game.
    platform::video::VideoPlayer::current();
}

void CNativeVideo::setCallback(const std::shared_ptr<CNativeVideo>& target) {
    auto completed = corecode::create<CCallback>();
    auto ready = corecode::create<CCallback>();
    completed->Set(target, "onVideoCompleted");
    ready->Set(target, "onReadyForPlayback");
    // Kept set: every video calls back the same way; a target that is gone is skipped.
    platform::video::VideoPlayer::current().setHandlers([ready] { ready->Call({}, false); },
                                                        [completed] { completed->Call({}, false); });
    // Over the game's logical area, wherever the window puts it.
    if (CG::root) platform::video::VideoPlayer::current().setViewport(CG::root, CG::stageWidth, CG::stageHeight);
}

void CNativeVideo::Play(const std::string& path) {
    auto& player = platform::video::VideoPlayer::current();
    // The video's sound is music: it plays under the player's music volume.
    player.setVolume(corecode::sound::CSoundManager::masterVolume(corecode::sound::SoundType::MUSIC));
    player.play(path);
}

void CNativeVideo::Stop() { platform::video::VideoPlayer::current().stop(); }

} // namespace extension
