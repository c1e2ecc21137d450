// The game on data whose effect sounds last ten minutes each: the decoded audio stays within its
// budget (long sounds play from their files) and every sound still plays.
#include "platform/audio/DecodedAudioBudget.h"
#include "platform/flash/media/Sound.h"
#include "platform/flash/media/SoundChannel.h"
#include "tests/platform/audio/OggToneWriter.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::audio::DecodedAudioBudget;
using testsupport::GameHarness;

TEST(LongSounds, TenMinuteEffectsPlayFromTheirFilesAndTheDecodedAudioStaysWithinItsBudget) {
    const fs::path data = GameHarness::scratchFolder("long-sounds");
    GameHarness::copyDemoData(data);
    // One ten-minute tone, quiet and small on disk, in place of every effect sound.
    const fs::path longTone = data / "long.ogg";
    ASSERT_TRUE(audiotest::writeOgg(longTone.string(), audiotest::sineTone(300, 600, 22050, 1, 0.2f), 1, 22050, 0.0f));
    std::vector<std::string> effects;
    for (const auto& entry : fs::recursive_directory_iterator(data / "external/audio/SFX")) {
        if (entry.path().extension() != ".ogg") continue;
        fs::copy_file(longTone, entry.path(), fs::copy_options::overwrite_existing);
        effects.push_back(fs::relative(entry.path(), data).string());
    }
    ASSERT_GE(effects.size(), 20u);

    GameHarness::Options options;
    options.dataFolder = data;
    GameHarness game(options);
    ASSERT_TRUE(game.boot());
    auto& budget = DecodedAudioBudget::instance();
    // The title with its ambience, then the fuse box with its effects.
    game.runFor(4000);
    game.settleSceneChange();
    ASSERT_EQ(game.currentScene(), "CTitle_scene");
    ASSERT_TRUE(game.gotoScene("CFusebox_scene"));
    game.runFor(3000);
    EXPECT_FALSE(game.soundsPlayed().empty());
    EXPECT_GT(game.loudestSample(), 0.0f);
    EXPECT_LE(budget.usedBytes(), budget.budgetBytes());
    EXPECT_TRUE(game.traced("; it plays from its file"));

    // Every effect still sounds, a few dozen at a time (the mixer's voices are limited).
    for (std::size_t first = 0; first < effects.size(); first += 32) {
        std::vector<std::shared_ptr<flash::media::SoundChannel>> channels;
        for (std::size_t i = first; i < std::min(first + 32, effects.size()); ++i) {
            const auto sound = flash::media::Sound::load(effects[i]);
            ASSERT_TRUE(sound->isLoaded()) << effects[i];
            EXPECT_TRUE(sound->isStreamed()) << effects[i];
            EXPECT_NEAR(sound->length(), 600000, 1) << effects[i];
            channels.push_back(sound->play());
        }
        game.runFrames(3);
        for (std::size_t i = 0; i < channels.size(); ++i)
            EXPECT_GT(std::max(channels[i]->leftPeak(), channels[i]->rightPeak()), 0.05) << effects[first + i];
        for (const auto& c : channels) c->stop();
    }
    EXPECT_LE(budget.usedBytes(), budget.budgetBytes());
}

} // namespace
