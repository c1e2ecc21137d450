// The game's video front on the headless fake player (and once on the real one).
#include "../EngineTestEnv.h"

#include "engine/extension/CNativeVideo.h"
#include "engine/sound/CSoundManager.h"
#include "platform/backend/headless/FakeVideoPlayer.h"

namespace {

using extension::CNativeVideo;

class CNativeVideoTest : public EngineTest {
protected:
    // Runs the tasks posted to the runtime loop, which is where completion and ready callbacks
    // arrive.
    void deliver() { flash::system::Runtime::instance().runPosted(); }
};

TEST_F(CNativeVideoTest, PlayStartsTheAssetsFileOfThatNameUnderTheMusicVolume) {
    // The fake replaces the current video player only while it lives.
    platform::backend::FakeVideoPlayer fake;
    corecode::sound::CSoundManager::setMusicVolume(0.3);
    auto video = corecode::create<CNativeVideo>();
    EXPECT_FALSE(video->m_pVideoCompletedCB);
    EXPECT_FALSE(video->m_pReadyForPlayCB);
    // A name maps to "assets/<name>.mp4"; the music volume set above is passed to the player.
    video->play("opening_movie");
    video->play("door_open");
    EXPECT_EQ(fake.plays(), (std::vector<std::string>{"assets/opening_movie.mp4", "assets/door_open.mp4"}));
    EXPECT_DOUBLE_EQ(fake.volume(), 0.3);
    video->stop();
    EXPECT_EQ(fake.stops(), 1);
}

TEST_F(CNativeVideoTest, TheCompletionComesFromTheLoopNeverInsidePlayTracesCallbackAndTheCallbackStaysSet) {
    platform::backend::FakeVideoPlayer fake;
    auto video = corecode::create<CNativeVideo>();
    int first = 0, second = 0;
    video->setVideoCompleteCB([&] { ++first; });
    // Setting a second callback replaces the first, so only this one should run.
    video->setVideoCompleteCB([&] { ++second; }); // replaces the first
    video->play("opening_movie");
    // The completion is only queued here; the callback runs when the loop is delivered.
    fake.fireCompletion();
    EXPECT_EQ(second, 0) << "queued for the loop";
    deliver();
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(traced("callback"));
    // The callback stays set, so a second play completes it again.
    video->play("door_open");
    fake.fireCompletion();
    deliver();
    EXPECT_EQ(second, 2);
    EXPECT_EQ(first, 0);
}

TEST_F(CNativeVideoTest, ReadyForPlaybackCallsItsCallback) {
    platform::backend::FakeVideoPlayer fake;
    auto video = corecode::create<CNativeVideo>();
    int ready = 0;
    // Called before any callback is set, it must do nothing.
    video->onReadyForPlayback(); // none set: nothing happens
    video->setReadyForPlaybackCB([&] { ++ready; });
    video->play("opening_movie");
    fake.fireReady();
    deliver();
    EXPECT_EQ(ready, 1);
}

TEST_F(CNativeVideoTest, AfterStopNoCompletionComesEvenOneAlreadyQueued) {
    platform::backend::FakeVideoPlayer fake;
    auto video = corecode::create<CNativeVideo>();
    int completed = 0;
    video->setVideoCompleteCB([&] { ++completed; });
    video->play("opening_movie");
    fake.fireCompletion();
    // Stopping drops a completion that was already queued.
    video->stop();
    deliver();
    EXPECT_EQ(completed, 0);
}

TEST_F(CNativeVideoTest, AnObjectGoneBeforeTheCompletionIsNotCalled) {
    platform::backend::FakeVideoPlayer fake;
    int completed = 0;
    {
        auto video = corecode::create<CNativeVideo>();
        video->setVideoCompleteCB([&] { ++completed; });
        video->play("opening_movie");
    }
    fake.fireCompletion();
    deliver();
    EXPECT_EQ(completed, 0);
}

// Regression: a missing video left the game waiting until the player skipped; the real player
// reports it completed at the next turn.
TEST_F(CNativeVideoTest, AMissingVideoFileCompletesAtOnceWithTheRealPlayer) {
    // No fake here, so the real player is used; a missing file is reported complete on the next
    // delivery, with a trace.
    auto video = corecode::create<CNativeVideo>();
    int completed = 0;
    video->setVideoCompleteCB([&] { ++completed; });
    video->play("no_such_video_here");
    EXPECT_EQ(completed, 0);
    deliver();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tracedPart("Video: cannot play assets/no_such_video_here.mp4"));
}

TEST_F(CNativeVideoTest, TheFakePlayerIsInPlaceOnlyForItsLifetime) {
    platform::video::VideoPlayer& real = platform::video::VideoPlayer::current();
    {
        platform::backend::FakeVideoPlayer outer;
        EXPECT_EQ(&platform::video::VideoPlayer::current(), &outer);
        {
            // Fakes nest: each one restores the player that was current before it when it is
            // destroyed.
            platform::backend::FakeVideoPlayer inner;
            EXPECT_EQ(&platform::video::VideoPlayer::current(), &inner);
        }
        EXPECT_EQ(&platform::video::VideoPlayer::current(), &outer);
    }
    EXPECT_EQ(&platform::video::VideoPlayer::current(), &real);
}

} // namespace
