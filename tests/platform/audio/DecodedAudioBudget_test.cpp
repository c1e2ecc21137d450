#include "platform/audio/DecodedAudioBudget.h"
#include "platform/flash/media/Sound.h"

#include "tests/platform/audio/SoundFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

using flash::media::Sound;
using platform::audio::DecodedAudioBudget;

namespace {

class DecodedAudioBudgetTest : public audiotest::SoundFixture {
protected:
    DecodedAudioBudget& budget() { return DecodedAudioBudget::instance(); }
    int tracesWith(const std::string& a, const std::string& b) const {
        return static_cast<int>(std::ranges::count_if(traces, [&](const std::string& l) {
            return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
        }));
    }
    // Plays the sound to its end; true when it was heard and completed once.
    bool playsThrough(Sound& sound, double ms) {
        int completions = 0;
        auto channel = sound.play();
        countCompletions(channel, completions);
        capture->takeCaptured();
        step(50);
        const bool heard = peakOfCapture() > 0.2f;
        run(ms);
        return heard && completions == 1;
    }
};

TEST_F(DecodedAudioBudgetTest, ShortSoundsStayWithinTheBudgetThePlayedLongestAgoUnloadedFirstNeverAPlayingOne) {
    // One second of mono samples each; the budget holds three.
    const std::size_t each = 44100 * sizeof(float);
    budget().setBudgetBytes(each * 7 / 2);
    std::map<std::string, std::shared_ptr<Sound>> sounds;
    std::map<std::string, std::string> paths;
    for (const char* name : {"a", "b", "c", "d"}) {
        paths[name] = tone(std::string(name) + ".ogg", 1.0);
        sounds[name] = Sound::load(paths[name]);
        EXPECT_FALSE(sounds[name]->isStreamed());
        run(50);
        EXPECT_LE(budget().usedBytes(), budget().budgetBytes());
    }
    auto resident = [&](const char* name) { return budget().isResident(paths[name]); };
    // d came last and needed room: a, loaded first, went.
    EXPECT_FALSE(resident("a"));
    EXPECT_TRUE(resident("b") && resident("c") && resident("d"));

    // b is played, so c is now the one played longest ago.
    EXPECT_TRUE(playsThrough(*sounds["b"], 1100));
    auto loop = sounds["c"]->play(0, -1);
    // a is decoded again when played; c plays on, so d (idle the longest but for c) makes room.
    EXPECT_TRUE(playsThrough(*sounds["a"], 1100));
    EXPECT_TRUE(resident("a"));
    EXPECT_TRUE(resident("c")) << "a playing sound is never unloaded";
    EXPECT_FALSE(resident("d"));
    EXPECT_LE(budget().usedBytes(), budget().budgetBytes());
    // d comes back in the same way, and b goes (a and c were used since).
    EXPECT_TRUE(playsThrough(*sounds["d"], 1100));
    EXPECT_TRUE(resident("d") && resident("c") && resident("a"));
    EXPECT_FALSE(resident("b"));
    // And b again: a, played before d, goes a second time.
    EXPECT_TRUE(playsThrough(*sounds["b"], 1100));
    EXPECT_FALSE(resident("a"));
    EXPECT_TRUE(resident("b") && resident("c") && resident("d"));
    loop->stop();

    // Unloaded twice, traced once; the budget itself once.
    EXPECT_EQ(tracesWith(paths["a"], "was unloaded"), 1);
    EXPECT_EQ(tracesWith("decoded sounds are kept within", "MB"), 1);
}

TEST_F(DecodedAudioBudgetTest, LongSoundsPlayFromTheirFilesAndTakeNothingFromTheBudget) {
    struct Case {
        const char* name;
        double seconds;
        int rate;
        int channels;
    };
    // Longer than a few seconds; and short, but too big once decoded at a high rate.
    for (const Case c : {Case{"long.ogg", 7.0, 44100, 1}, Case{"dense.ogg", 3.0, 192000, 2}}) {
        const auto path = tone(c.name, c.seconds, 0.3f, c.rate, c.channels);
        for (int twice = 0; twice < 2; ++twice) {
            auto sound = Sound::load(path);
            ASSERT_TRUE(sound->isLoaded()) << c.name;
            EXPECT_TRUE(sound->isStreamed()) << c.name;
            EXPECT_NEAR(sound->length(), c.seconds * 1000, 0.1) << c.name;
            int completions = 0;
            auto channel = sound->play();
            countCompletions(channel, completions);
            capture->takeCaptured();
            step(100);
            EXPECT_GT(peakOfCapture(), 0.2f) << c.name;
            run(c.seconds * 1000 - 150);
            EXPECT_EQ(completions, 0) << c.name;
            run(100);
            EXPECT_EQ(completions, 1) << c.name;
        }
        EXPECT_FALSE(budget().isResident(path));
        EXPECT_EQ(tracesWith(path, "plays from its file"), 1) << c.name;
    }
    EXPECT_EQ(budget().usedBytes(), 0u);
}

TEST_F(DecodedAudioBudgetTest, SoundsLoadedTogetherAreDecodedOverSeveralFramesAndPlayAtOnceMeanwhile) {
    // One is decoded at a time, off the main thread, and taken in between frames: no turn can
    // finish more than one of them.
    std::vector<std::string> paths;
    std::vector<std::shared_ptr<Sound>> sounds;
    for (int i = 0; i < 6; ++i) {
        paths.push_back(tone("s" + std::to_string(i) + ".ogg", 2.0));
        sounds.push_back(Sound::load(paths.back()));
    }
    auto residentCount = [&] {
        return std::ranges::count_if(paths, [&](const std::string& p) { return budget().isResident(p); });
    };
    // Their headers are read first (asking a length waits for them); decoding starts from there.
    EXPECT_NEAR(sounds.front()->length(), 2000, 0.1);
    EXPECT_TRUE(budget().decodingPending());
    EXPECT_EQ(residentCount(), 0);
    // The last one is played before it is decoded: it plays from its file, at once, to its end.
    int completions = 0;
    auto channel = sounds.back()->play();
    countCompletions(channel, completions);
    step(30);
    EXPECT_GT(peakOfCapture(), 0.2f);
    long before = residentCount();
    for (int turn = 0; turn < 40; ++turn) {
        step(1000.0 / 60);
        const long now = residentCount();
        ASSERT_LE(now - before, 1) << "turn " << turn;
        before = now;
    }
    EXPECT_EQ(residentCount(), 6);
    EXPECT_FALSE(budget().decodingPending());
    run(2000 - 30 - 40 * 1000.0 / 60 - 20);
    EXPECT_EQ(completions, 0);
    run(40);
    EXPECT_EQ(completions, 1);
    // Now from memory: the same sound, the same length.
    EXPECT_TRUE(playsThrough(*sounds.front(), 2050));
}

TEST_F(DecodedAudioBudgetTest, ALoopPlayedBeforeItsSamplesWereDecodedMovesToThemAfterALoopAndSoundsTheSame) {
    struct Case {
        const char* name;
        int channels;
        double seconds;
        double startMs;
        int loops;
    };
    // Endless from its start (the samples come in the middle of a pass); and four plays from a start
    // time, whose second pass ends just as they come.
    for (const Case c : {Case{"endless", 1, 0.3, 0, -1}, Case{"four", 2, 0.25, 50, 4}}) {
        SCOPED_TRACE(c.name);
        // One sound is decoded per turn: four loaded first keep this one waiting for a few turns.
        std::vector<std::shared_ptr<Sound>> others;
        for (int i = 0; i < 4; ++i)
            others.push_back(Sound::load(tone(c.name + std::string("-other") + std::to_string(i) + ".ogg", 2.0)));
        const auto path = tone(c.name + std::string(".ogg"), c.seconds, 0.3f, 44100, c.channels);
        const auto copy = dir + "/" + c.name + "-copy.ogg";
        ASSERT_TRUE(std::filesystem::copy_file(path, copy));
        constexpr int kTurns = 12;
        constexpr double kTurnMs = 100;

        auto sound = Sound::load(path);
        int completions = 0;
        auto channel = sound->play(c.startMs, c.loops);
        countCompletions(channel, completions);
        capture->takeCaptured();
        int turn = 0;
        for (; turn < 3; ++turn) step(kTurnMs);
        EXPECT_FALSE(budget().isResident(path)) << "a whole pass played from the file";
        for (; turn < 6 && !budget().isResident(path); ++turn) step(kTurnMs);
        ASSERT_TRUE(budget().isResident(path));
        // The channel holds the samples: a budget of nothing unloads every sound but this one.
        budget().setBudgetBytes(0);
        EXPECT_TRUE(budget().isResident(path));
        EXPECT_FALSE(budget().isResident(others.front()->url()));
        budget().setBudgetBytes(DecodedAudioBudget::kDefaultBudgetBytes);
        // And it no longer reads its file: spoilt now, the file is not heard.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "no sound any more";
        for (; turn < kTurns; ++turn) step(kTurnMs);
        const std::vector<float> heard = capture->takeCaptured();
        channel->stop();

        // The same play of a sound decoded before it started.
        auto decoded = Sound::load(copy);
        for (int i = 0; i < 5 && !budget().isResident(copy); ++i) step(kTurnMs);
        ASSERT_TRUE(budget().isResident(copy));
        int decodedCompletions = 0;
        auto reference = decoded->play(c.startMs, c.loops);
        countCompletions(reference, decodedCompletions);
        capture->takeCaptured();
        for (int i = 0; i < kTurns; ++i) step(kTurnMs);
        const std::vector<float> want = capture->takeCaptured();
        reference->stop();

        ASSERT_EQ(heard.size(), want.size());
        const auto differs = std::ranges::mismatch(heard, want).in1 - heard.begin();
        EXPECT_EQ(differs, static_cast<std::ptrdiff_t>(heard.size())) << "the first sample that differs";
        EXPECT_GT(*std::ranges::max_element(heard), 0.25f);
        EXPECT_EQ(completions, c.loops > 0 ? 1 : 0);
        EXPECT_EQ(completions, decodedCompletions);
    }
    EXPECT_FALSE(traced("cannot"));
    EXPECT_FALSE(traced("stopped"));
}

} // namespace
