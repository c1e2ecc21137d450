#pragma once
#include "engine/reflect/CObject.h"

#include <functional>
#include <memory>
#include <string>

namespace extension {

// The game's full-screen videos (the opening and the ending): a thin front of the platform's video
// player, which decodes and shows the video above the stage and calls back into this object by
// method name ("onVideoCompleted", "onReadyForPlayback") on the main thread, between frames.
// One instance for the whole run (CG::nativeVideos).
//
// A file that cannot be played completes at once, so a scene waiting for the end goes on. After
// stop() no completion comes (a queued one is dropped): the scenes carry on by themselves.
class CNativeVideo : public corecode::CObject {
    CORECODE_REFLECT
public:
    CNativeVideo() = default;
    // Creates the native player and registers this object with it.
    void init() override;

    virtual void onVideoCompleted();
    virtual void setVideoCompleteCB(std::function<void()> cb);
    virtual void onReadyForPlayback();
    virtual void setReadyForPlaybackCB(std::function<void()> cb);
    virtual void stop();
    // Plays "assets/" + name + ".mp4" from the game's folder.
    virtual void play(const std::string& name);

    std::function<void()> m_pReadyForPlayCB;
    std::function<void()> m_pVideoCompletedCB;

    // The native side.
    static void construct();
    static void setCallback(const std::shared_ptr<CNativeVideo>& target);
    static void Play(const std::string& path);
    static void Stop();
};

} // namespace extension
