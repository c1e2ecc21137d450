#include "platform/audio/AudioLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using platform::audio::AudioLoader;

namespace {

// A loader of the test's own, so nothing else's work runs on it.
class AudioLoaderTest : public ::testing::Test {
protected:
    AudioLoader loader;
};

TEST_F(AudioLoaderTest, WorkRunsOffTheCallingThreadAndItsFollowUpOnDeliverInTheOrderSubmitted) {
    const auto caller = std::this_thread::get_id();
    std::vector<std::string> order;
    std::atomic<int> offThread{0};
    for (int i = 0; i < 5; ++i)
        loader.submit(
            [&, i] {
                if (std::this_thread::get_id() != caller) ++offThread;
                (void)i;
            },
            [&, i] {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                order.push_back(std::to_string(i));
            });
    loader.waitIdle();
    EXPECT_EQ(loader.pending(), 0u);
    EXPECT_TRUE(order.empty()) << "follow-ups wait for deliver()";
    loader.deliver();
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(offThread, 5);
    loader.deliver();
    EXPECT_EQ(order.size(), 5u) << "delivered once";
}

// Guards against a channel waiting to sound behind the decoding of every short sound ahead of it.
TEST_F(AudioLoaderTest, UrgentTasksGoBeforeTheBackgroundOnesInTheOrderTheyCame) {
    std::vector<std::string> order;
    loader.hold();
    using P = AudioLoader::Priority;
    for (const char* name : {"b1", "u1", "b2", "u2", "u3"})
        loader.submit(
            {}, [&order, name] { order.push_back(name); }, name[0] == 'u' ? P::Urgent : P::Background);
    loader.release();
    loader.waitIdle();
    loader.deliver();
    EXPECT_EQ(order, (std::vector<std::string>{"u1", "u2", "u3", "b1", "b2"}));
}

TEST_F(AudioLoaderTest, AHeldLoaderStartsNothingAndIsNotWaitedFor) {
    std::atomic<int> ran{0};
    loader.hold();
    loader.submit([&] { ++ran; });
    loader.waitIdle(); // returns at once: a held loader would never become idle
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(loader.pending(), 1u);
    loader.release();
    loader.waitIdle();
    EXPECT_EQ(ran, 1);
}

// Guards against a reset leaving a follow-up to run against state that tests or shutdown cleared.
TEST_F(AudioLoaderTest, ResetDropsTheTasksNotStartedAndTheFollowUpsNotDelivered) {
    int delivered = 0;
    std::atomic<int> ran{0};
    loader.submit([&] { ++ran; }, [&] { ++delivered; });
    loader.waitIdle();
    loader.hold();
    auto owned = std::make_shared<int>(7);
    std::weak_ptr<int> watch = owned;
    loader.submit([&, owned] { ++ran; }, [&, owned] { ++delivered; });
    owned.reset();
    loader.reset();
    EXPECT_TRUE(watch.expired()) << "what the dropped task held is let go";
    loader.deliver();
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(ran, 1);
    // And it works again afterwards.
    loader.submit([&] { ++ran; }, [&] { ++delivered; });
    loader.waitIdle();
    loader.deliver();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(delivered, 1);
}

} // namespace
