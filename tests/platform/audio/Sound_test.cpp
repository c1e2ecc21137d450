/*
 * Loads Ogg tones, and broken copies of them, as decoded or streamed sounds, plays them, and steps
 * the fixture's clock to check lengths, soundComplete counts, captured peaks, traces and the
 * mixer's voice count. Completions are delivered by posted work, so tests advance with step or
 * run, which also run that work, before counting them. AudioLoader hold and release keep header
 * reading pending, so sounds can be played, stopped, closed or dropped before they are ready. The
 * last test instead swaps in the real clock, so the loader thread and the main thread act on the
 * same sounds at the same time.
 */
#include "platform/flash/media/Sound.h"

#include "platform/audio/AudioLoader.h"
#include "tests/platform/audio/SoundFixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

using flash::media::Sound;
using flash::media::SoundChannel;
using flash::media::SoundTransform;
using platform::audio::AudioLoader;
using platform::audio::Mixer;

namespace {

// Adds only raw byte writing to the fixture, for files that no encoder would produce.
class SoundTest : public audiotest::SoundFixture {
protected:
    void writeBytes(const std::string& path, const std::string& bytes) {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the next line opens it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

TEST_F(SoundTest, DecodedAndStreamedSoundsReportTheirLengthAtTheirOwnRate) {
    struct Case {
        int rate;
        int channels;
        bool streamed;
    };
    // Rates other than 44100 Hz, in mono and stereo and through both load paths; the name joins
    // rate and channel count, e.g. "t220502.ogg", so each case writes its own file.
    for (const Case c : {Case{44100, 1, false}, Case{22050, 1, false}, Case{48000, 2, true}, Case{22050, 2, true}}) {
        const auto path =
            tone("t" + std::to_string(c.rate) + std::to_string(c.channels) + ".ogg", 0.75, 0.3f, c.rate, c.channels);
        auto sound = c.streamed ? Sound::loadStreamed(path) : Sound::load(path);
        EXPECT_TRUE(sound->isLoaded());
        EXPECT_EQ(sound->isStreamed(), c.streamed);
        // A 0.75 s tone must report 750 ms within 0.05 ms, so length is counted in frames at the
        // file's rate, not the mixer's.
        EXPECT_NEAR(sound->length(), 750, 0.05) << c.rate << " Hz";
        // It also lasts that long on the mixer, whatever its rate.
        int completions = 0;
        auto channel = sound->play();
        countCompletions(channel, completions);
        // 740 ms ends 10 ms before the tone does, so no completion yet; the next 20 ms passes 750
        // ms. The clock is not reset between cases, which is why each case steps relative to its
        // own play.
        step(740);
        EXPECT_EQ(completions, 0) << c.rate << " Hz";
        step(20);
        EXPECT_EQ(completions, 1) << c.rate << " Hz";
    }
}

// Guards against closing a sound freeing samples that an older channel still plays.
TEST_F(SoundTest, ClosingASoundLetsItsPlayingChannelsFinish) {
    for (bool streamed : {false, true}) {
        const auto path = tone("shared.ogg", 1.0);
        auto sound = streamed ? Sound::loadStreamed(path) : Sound::load(path);
        int completions = 0;
        // The first channel is 300 ms in when the second starts, so the two overlap for 700 ms.
        auto first = sound->play();
        step(300);
        auto second = sound->play();
        countCompletions(first, completions);
        countCompletions(second, completions);
        sound->close();
        sound.reset();
        // Drops the samples mixed before the close, so the next peak covers only the time after
        // it.
        capture->takeCaptured();
        step(300);
        // Each tone peaks at 0.3, so a peak above 0.4 needs both channels summed.
        EXPECT_GT(peakOfCapture(), 0.4f) << "both channels still sound together";
        // The first channel ends at 1000 ms and the second at 1300 ms; the clock is at 600 ms
        // here, and 1200 ms more passes both ends.
        run(1200);
        EXPECT_EQ(completions, 2);
    }
}

TEST_F(SoundTest, TwoChannelsOfOneStreamedTrackKeepTheirOwnPlaces) {
    auto sound = Sound::loadStreamed(tone("music.ogg", 3.0));
    auto a = sound->play();
    step(1000);
    // Starts 500 ms in, so after another 1000 ms it should be at 1500 while the first channel
    // reaches 2000, each keeping its own read position in the one file.
    auto b = sound->play(500);
    step(1000);
    EXPECT_NEAR(a->position(), 2000, 0.1);
    EXPECT_NEAR(b->position(), 1500, 0.1);
}

TEST_F(SoundTest, AnUnreadableFileGivesATraceAndASilentSoundWhoseChannelsCompleteAtOnce) {
    const auto good = tone("good.ogg", 2.0);
    std::string ogg;
    {
        std::ifstream in(good, std::ios::binary);
        // Reads the whole valid file into memory so the cases below can be cut from it.
        ogg.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The garbled case keeps the bytes from offset 3100 on, so the file must be well past that.
    ASSERT_GT(ogg.size(), 4000u);
    struct Case {
        std::string name;
        std::string bytes; // written to the file; "-" leaves the file missing
    };
    // "headers-only" keeps the first 200 bytes; "garbled" overwrites bytes 100 to 3099 and keeps
    // the file's length.
    const Case cases[] = {
        {"missing.ogg", "-"},
        {"empty.ogg", ""},
        {"text.ogg", "this is not a sound"},
        {"noise.ogg", std::string(5000, '\x7f')},
        {"headers-only.ogg", ogg.substr(0, 200)},
        {"garbled.ogg", ogg.substr(0, 100) + std::string(3000, '\x55') + ogg.substr(3100)},
    };
    for (const auto& c : cases) {
        for (bool streamed : {false, true}) {
            traces.clear();
            const std::string path = dir + "/" + c.name;
            // Nothing is written for "-", and no other case shares that name, so the file never
            // exists.
            if (c.bytes != "-") writeBytes(path, c.bytes);
            auto sound = streamed ? Sound::loadStreamed(path) : Sound::load(path);
            // Played at once, before its header is read (a missing file is known at once).
            int completions = 0;
            auto channel = sound->play(0, -1);
            countCompletions(channel, completions);
            // The completion must come later, from posted work, not from inside play.
            EXPECT_EQ(completions, 0) << "never inside play";
            // One 16 ms step lets the load fail and the posted completion run.
            step(16);
            EXPECT_FALSE(sound->isLoaded()) << c.name;
            EXPECT_EQ(sound->length(), 0) << c.name;
            // The trace must name the file's path.
            EXPECT_TRUE(traced(path)) << c.name << " leaves no trace";
            EXPECT_EQ(completions, 1) << c.name;
            // Nothing from the broken file reaches the output.
            EXPECT_EQ(peakOfCapture(), 0.0f) << c.name;
        }
    }
}

TEST_F(SoundTest, ATruncatedFilePlaysThePartThatIsThere) {
    // Noise, so the audio spans many pages beyond the headers.
    std::vector<float> noise(88200);
    std::uint32_t seed = 12345;
    // A fixed-seed linear congruential generator; the top 24 bits over 2^24 lie in [0, 1), scaled
    // to [-0.3, 0.3). Noise compresses poorly, so the 2 s of audio spans many pages.
    for (float& v : noise)
        v = static_cast<float>((seed = seed * 1664525u + 1013904223u) >> 8) / (1 << 24) * 0.6f - 0.3f;
    const std::string good = dir + "/noise.ogg";
    ASSERT_TRUE(audiotest::writeOgg(good, noise, 1, 44100));
    std::string ogg;
    {
        std::ifstream in(good, std::ios::binary);
        ogg.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string cut = dir + "/cut.ogg";
    // Keeps half the bytes; bytes do not map evenly to time, hence the wide 300 to 1800 ms range
    // below.
    writeBytes(cut, ogg.substr(0, ogg.size() / 2));
    for (bool streamed : {false, true}) {
        auto sound = streamed ? Sound::loadStreamed(cut) : Sound::load(cut);
        // On failure, shows the last trace.
        ASSERT_TRUE(sound->isLoaded()) << (traces.empty() ? "" : traces.back());
        EXPECT_GT(sound->length(), 300);
        EXPECT_LT(sound->length(), 1800);
        int completions = 0;
        auto channel = sound->play();
        countCompletions(channel, completions);
        step(100);
        EXPECT_GT(peakOfCapture(), 0.2f);
        // 2500 ms passes the longest length the checks above allow.
        run(2500);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SoundTest, AFileWithMoreThanTwoChannelsIsMixedDownToOne) {
    const std::string path = dir + "/surround.ogg";
    ASSERT_TRUE(audiotest::writeOgg(path, audiotest::sineTone(440, 0.5, 44100, 3, 0.3f), 3, 44100));
    auto sound = Sound::load(path);
    sound->play();
    step(200);
    // The down-mix is reported with the channel count.
    EXPECT_TRUE(traced("has 3 channels"));
    const auto out = capture->takeCaptured();
    float peak = 0;
    // The capture is interleaved stereo; left must equal right in every frame.
    for (std::size_t i = 0; i < out.size(); i += 2) {
        ASSERT_EQ(out[i], out[i + 1]);
        peak = std::max(peak, std::fabs(out[i]));
    }
    // The peak stays near the 0.3 amplitude the tone was written with.
    EXPECT_NEAR(peak, 0.3f, 0.03f);
}

TEST_F(SoundTest, ASoundPlayedBeforeItsHeaderIsReadPlaysFromItsStartOnceItIs) {
    struct Case {
        const char* name;
        double seconds;
        bool music;
    };
    // A short effect (decoded), a long one and music (both streamed).
    for (const Case c : {Case{"short.ogg", 1.0, false}, Case{"long.ogg", 6.0, false}, Case{"music.ogg", 2.0, true}}) {
        const auto path = tone(c.name, c.seconds);
        // Keeps header reads pending until release.
        AudioLoader::instance().hold();
        auto sound = c.music ? Sound::loadStreamed(path) : Sound::load(path);
        EXPECT_FALSE(sound->isReady()) << c.name;
        // An unread header is not yet known to be unplayable, so isLoaded is true while isReady is
        // false.
        EXPECT_TRUE(sound->isLoaded()) << c.name << ": not known to be unplayable";
        int completions = 0;
        auto channel = sound->play();
        countCompletions(channel, completions);
        capture->takeCaptured();
        run(200);
        // 200 ms of frames pass in silence while the channel waits at position 0.
        EXPECT_EQ(peakOfCapture(), 0.0f) << c.name;
        EXPECT_EQ(channel->position(), 0) << c.name << ": waiting at its start";
        EXPECT_EQ(completions, 0) << c.name;

        AudioLoader::instance().release();
        // After release, one 100 ms step reads the header and plays 100 ms from the start.
        step(100);
        EXPECT_TRUE(sound->isReady()) << c.name;
        EXPECT_GT(peakOfCapture(), 0.2f) << c.name;
        EXPECT_NEAR(channel->position(), 100, 0.1) << c.name << ": from its start, not from the time of the call";
        // Only the 1 s effect is decoded; the 6 s effect is streamed like the music.
        EXPECT_EQ(sound->isStreamed(), c.name != std::string("short.ogg")) << c.name;
        // run rounds up to whole 1/60 s frames; for the 1 s case run(860) takes 52 frames,
        // reaching about 967 ms, still short of the end, and the next 80 ms (five frames) passes
        // it.
        run(c.seconds * 1000 - 100 - 40);
        EXPECT_EQ(completions, 0) << c.name;
        run(80);
        EXPECT_EQ(completions, 1) << c.name;
    }
}

TEST_F(SoundTest, ChannelsStoppedDroppedOrReshapedWhileTheHeaderIsReadBehaveAsOnceItIsRead) {
    const auto path = tone("fx.ogg", 0.5);
    auto& mixer = Mixer::instance();
    AudioLoader::instance().hold();
    int stoppedDone = 0, keptDone = 0, closedDone = 0;
    // Stopped before it could start: never heard, never completes.
    auto a = Sound::load(path);
    auto stopped = a->play();
    countCompletions(stopped, stoppedDone);
    // Stopped while the header is still unread.
    stopped->stop();
    // Its sound destroyed, the channel kept and turned down: it plays, at that volume, to its end.
    auto b = Sound::load(path);
    auto kept = b->play();
    countCompletions(kept, keptDone);
    // Half volume on a 0.3 tone gives a left peak near 0.15.
    kept->set_soundTransform(SoundTransform(0.5, 0));
    b.reset();
    // The sound and the channel both dropped: a channel plays on without its owner.
    Sound::load(path)->play();
    // Closed after a play: that play carries on, a later one is silent and completes at once.
    auto d = Sound::load(path);
    d->play();
    d->close();
    auto afterClose = d->play();
    countCompletions(afterClose, closedDone);
    // No voices exist while headers are unread.
    EXPECT_EQ(mixer.voiceCount(), 0u);

    AudioLoader::instance().release();
    step(50);
    // Three voices: the kept one, the one with no owner and d's first play; the stopped and
    // after-close channels get none.
    EXPECT_EQ(mixer.voiceCount(), 3u);
    EXPECT_NEAR(kept->leftPeak(), 0.15, 0.02);
    EXPECT_EQ(stopped->leftPeak(), 0.0);
    // The play after close completes in the first step.
    EXPECT_EQ(closedDone, 1);
    // 500 ms passes the 0.5 s end of every voice.
    run(500);
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_EQ(keptDone, 1);
    EXPECT_EQ(stoppedDone, 0);
}

// Guards against a race between the main thread and the loader: on the real clock (nothing waits),
// sounds are loaded, played, stopped and destroyed while their headers are being read, with and
// without frames in between.
TEST_F(SoundTest, SoundsPlayedStoppedAndDestroyedWhileTheLoaderReadsTheirHeadersStayConsistent) {
    const std::vector<std::string> paths{tone("short.ogg", 0.3), tone("long.ogg", 6.0)};
    auto& rt = flash::system::Runtime::instance();
    const auto origin = std::chrono::steady_clock::now();
    // The clock becomes real milliseconds since origin, so time moves between frames while the
    // loader works.
    rt.setClockSource([origin] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - origin).count();
    });
    auto& mixer = Mixer::instance();
    // A loop turn that mixes up to the real time and runs posted work.
    auto frame = [&] {
        mixer.pump(rt.now());
        rt.runPosted();
    };
    std::vector<std::shared_ptr<SoundChannel>> playing;
    std::vector<std::shared_ptr<Sound>> keptSounds;
    // Each round plays one kept and one stopped channel per file, keeps the sounds on even rounds
    // and runs a frame on rounds 0, 3, 6, 9 and 12, so some plays land between frames and some in
    // the same burst.
    for (int round = 0; round < 14; ++round) {
        for (const auto& path : paths) {
            auto sound = Sound::load(path);
            playing.push_back(sound->play(0, -1));
            sound->play(0, -1)->stop();
            if (round % 2 == 0) keptSounds.push_back(std::move(sound));
        }
        if (round % 3 == 0) frame();
    }
    // Every header read, every stream primed, then a little more than a block mixed.
    const auto heardAll = [&] {
        // Above 0.1 on a 0.3 tone means the channel was heard.
        return std::ranges::all_of(playing, [](const auto& c) { return c->leftPeak() > 0.1; });
    };
    // Bounds the wait, so a failing case ends instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!heardAll() && std::chrono::steady_clock::now() < deadline) {
        // Lets the loader finish its queued work, then lets real time pass so the next frame has
        // samples to mix.
        AudioLoader::instance().waitIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        frame();
    }
    // One voice per kept channel, none for the stopped ones.
    EXPECT_EQ(mixer.voiceCount(), playing.size());
    for (std::size_t i = 0; i < playing.size(); ++i) EXPECT_GT(playing[i]->leftPeak(), 0.1) << "channel " << i;
    // Kept sounds report the length of their own file, 300 or 6000 ms.
    for (const auto& sound : keptSounds) EXPECT_NEAR(sound->length(), sound->url() == paths[0] ? 300 : 6000, 0.1);
    for (const auto& c : playing) c->stop();
    frame();
    // One frame after stopping, every voice is gone.
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

} // namespace
