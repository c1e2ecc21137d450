/*
 * Tests the flash-style SoundChannel on the shared SoundFixture. A completion event waits until
 * posted work runs and is cancelled by a stop that comes first. Loop counts follow Flash, with 0
 * and 1 both meaning one play, and position tracks the clock from the start time. Transforms are
 * clamped or refused, and channels whose owners drop them play on safely. playCounting starts a
 * sound and hooks a completion counter through the fixture's countCompletions.
 */
#include "platform/flash/media/SoundChannel.h"

#include "platform/flash/media/Sound.h"
#include "tests/platform/audio/SoundFixture.h"

#include <cmath>

using flash::events::Event;
using flash::media::Sound;
using flash::media::SoundChannel;
using flash::media::SoundTransform;

namespace {

class SoundChannelTest : public audiotest::SoundFixture {
protected:
    std::shared_ptr<SoundChannel> playCounting(const std::shared_ptr<Sound>& sound, int& completions, int loops = 0,
                                               double start = 0) {
        auto channel = sound->play(start, loops);
        countCompletions(channel, completions);
        return channel;
    }
};

TEST_F(SoundChannelTest, CompletionIsPostedOnceAndDeliveredOnlyByThePostedWorkPass) {
    auto sound = Sound::load(tone("beep.ogg", 0.1));
    int completions = 0;
    auto channel = playCounting(sound, completions);
    mixFor(100);
    EXPECT_EQ(completions, 0) << "the mixer found the end; the event waits for the posted work";
    // Running the posted work is what delivers the completion found by the mixer.
    flash::system::Runtime::instance().runPosted();
    EXPECT_EQ(completions, 1);
    run(500);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundChannelTest, LoopsCountPlaysAsFlashDoesAndANegativeCountLoopsUntilStopped) {
    struct Case {
        int loops;
        double completesAtMs; // 0: never
    };
    // A 100 ms tone: loops 0 and 1 both complete after one pass, 3 after 300 ms, and −1, marked by
    // 0, never completes.
    const Case cases[] = {{0, 100}, {1, 100}, {3, 300}, {-1, 0}};
    auto sound = Sound::load(tone("beep.ogg", 0.1));
    for (const auto& c : cases) {
        int completions = 0;
        auto channel = playCounting(sound, completions, c.loops);
        if (c.completesAtMs > 0) {
            // One millisecond before the end nothing has fired; the next step reaches the end and
            // delivers it.
            step(c.completesAtMs - 1);
            EXPECT_EQ(completions, 0) << "loops " << c.loops;
            step(1);
            EXPECT_EQ(completions, 1) << "loops " << c.loops;
        } else {
            run(3000);
            EXPECT_EQ(completions, 0);
            EXPECT_GT(channel->leftPeak(), 0.1);
            // Stopping is the only way the endless case ends, and the mixer must then hold no
            // voice.
            channel->stop();
            step(10);
            EXPECT_EQ(platform::audio::Mixer::instance().voiceCount(), 0u);
        }
        run(500);
    }
}

TEST_F(SoundChannelTest, AStoppedChannelFallsSilentAndNeverCompletes) {
    auto sound = Sound::load(tone("long.ogg", 1.0));
    int completions = 0;
    auto channel = playCounting(sound, completions);
    step(200);
    capture->takeCaptured();
    channel->stop();
    step(1000);
    for (float s : capture->takeCaptured()) ASSERT_EQ(s, 0.0f);
    EXPECT_EQ(completions, 0);
}

// Guards against a stop that comes after the end was found but before the event went out.
TEST_F(SoundChannelTest, StopBetweenTheEndAndItsDeliveryCancelsTheEvent) {
    auto sound = Sound::load(tone("beep.ogg", 0.1));
    int completions = 0;
    auto channel = playCounting(sound, completions);
    // 150 ms runs past the 100 ms tone, so the end is found, but the event is still waiting in
    // posted work when stop comes.
    mixFor(150);
    channel->stop();
    flash::system::Runtime::instance().runPosted();
    EXPECT_EQ(completions, 0);
}

TEST_F(SoundChannelTest, PositionFollowsTheClockFromTheStartTimeAndGoesBackAtEachLoop) {
    auto sound = Sound::load(tone("half.ogg", 0.5));
    // Starts 100 ms into a 500 ms tone with 2 loops, so each pass lasts 400 ms: after 250 ms the
    // position is 350, and after 500 ms it is 100 ms into the second pass, at 200.
    auto channel = sound->play(100, 2);
    EXPECT_NEAR(channel->position(), 100, 0.1);
    step(250);
    EXPECT_NEAR(channel->position(), 350, 0.1);
    step(250); // 400 ms per pass: 100 ms into the second pass
    EXPECT_NEAR(channel->position(), 200, 0.1);
    channel->stop();
    step(100);
    // A stopped channel keeps the position it had when stopped.
    EXPECT_NEAR(channel->position(), 200, 0.1);
}

TEST_F(SoundChannelTest, TheTransformIsHeldInRangeAndANonNumberIsRefused) {
    auto sound = Sound::load(tone("beep.ogg", 0.5));
    auto channel = sound->play(0, 0, SoundTransform(0.5, -0.5));
    // A NaN volume is traced and refused whole, so the earlier volume 0.5 and pan −0.5 stay.
    channel->set_soundTransform(SoundTransform(NAN, 0.2));
    EXPECT_TRUE(traced("not a number"));
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.5);
    EXPECT_DOUBLE_EQ(channel->soundTransform().pan, -0.5);
    // Out-of-range values are held to volume 1 and pan −1, a hard left pan.
    channel->set_soundTransform(SoundTransform(3, -7));
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 1);
    EXPECT_DOUBLE_EQ(channel->soundTransform().pan, -1);
    step(100);
    // Panned hard left: the right side hears nothing.
    const auto out = capture->takeCaptured();
    float left = 0, right = 0;
    for (std::size_t i = 0; i < out.size(); i += 2) {
        left = std::max(left, std::fabs(out[i]));
        right = std::max(right, std::fabs(out[i + 1]));
    }
    EXPECT_GT(left, 0.2f);
    EXPECT_EQ(right, 0.0f);
}

TEST_F(SoundChannelTest, ADroppedChannelPlaysOnAndItsCompletionIsDroppedQuietly) {
    auto sound = Sound::load(tone("beep.ogg", 0.2));
    // Only a weak reference is kept, so the channel must play on after the caller drops it.
    std::weak_ptr<SoundChannel> weak = sound->play();
    step(100);
    // Held only until it started (its sound's header was still being read at the call).
    EXPECT_TRUE(weak.expired());
    EXPECT_GT(peakOfCapture(), 0.2f);
    run(500);
    EXPECT_EQ(platform::audio::Mixer::instance().voiceCount(), 0u);
}

// Guards against a listener that disposes of its own channel during the event.
TEST_F(SoundChannelTest, AListenerMayDropItsChannelWhileTheEventRuns) {
    auto sound = Sound::load(tone("beep.ogg", 0.1));
    auto channel = sound->play();
    int calls = 0;
    // The listener captures `channel` by reference and clears it during the event, so the dispatch
    // must survive its channel being released.
    channel->addEventListener(Event::SOUND_COMPLETE, [&](Event&) {
        ++calls;
        channel->removeAllEventListeners();
        channel.reset();
    });
    run(200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(channel, nullptr);
}

} // namespace
