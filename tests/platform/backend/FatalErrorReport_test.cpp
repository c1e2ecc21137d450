// The reason the game cannot start reaches the player also without a terminal.
#include "platform/app/Application.h"
#include "platform/audio/Mixer.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/flash/system/Runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::app::AppConfig;
using platform::app::Application;

// A window backend that records the message boxes it is asked to show.
class RecordingBackend final : public platform::app::Backend {
public:
    // Every override is a stub except showErrorMessage; open returns true so that
    // Application::start succeeds.
    bool open(const AppConfig&) override { return true; }
    void close() override {}
    int windowWidth() const override { return 320; }
    int windowHeight() const override { return 200; }
    void pollEvents(std::vector<platform::app::InputEvent>&) override {}
    flash::display::StageDisplayState setDisplayState(flash::display::StageDisplayState wanted) override {
        return wanted;
    }
    bool presentsEveryFrame() const override { return false; }
    void present(const flash::display::BitmapData&) override {}
    void waitForNextFrame() override {}
    // Returns true to report that the box was shown, and records each call in order so that the
    // test can count the boxes.
    bool showErrorMessage(const std::string& title, const std::string& message) override {
        boxes.emplace_back(title, message);
        return true;
    }
    // One entry per call, holding the title then the message.
    std::vector<std::pair<std::string, std::string>> boxes;
};

class FatalErrorReport : public ::testing::Test {
protected:
    // Runtime is a shared singleton, so it is reset before and after each test. The Mixer is reset
    // afterwards as well, so nothing one test's Application set up carries into the next.
    void SetUp() override { flash::system::Runtime::instance().reset(); }
    void TearDown() override {
        platform::audio::Mixer::instance().reset();
        flash::system::Runtime::instance().reset();
    }
};

// Guards: the message went only to standard error, which a desktop launcher hides.
TEST_F(FatalErrorReport, GoesToStandardErrorAndToAMessageBoxOfTheRunningGame) {
    RecordingBackend backend;
    AppConfig config;
    // The title is expected both as the stderr prefix and as the box title.
    config.title = "Quillane";
    Application app(backend, config);
    ASSERT_TRUE(app.start(nullptr));
    // Capture begins after start, so only the report's output is compared.
    testing::internal::CaptureStderr();
    Application::reportFatalError("cannot start: the art library assets.swf could not be loaded (gone)");
    const std::string err = testing::internal::GetCapturedStderr();
    // Standard error receives title, colon, space, message and newline, while the box gets the
    // bare message with the title kept separate.
    EXPECT_EQ(err, "Quillane: cannot start: the art library assets.swf could not be loaded (gone)\n");
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].first, "Quillane");
    EXPECT_EQ(backend.boxes[0].second, "cannot start: the art library assets.swf could not be loaded (gone)");
}

TEST_F(FatalErrorReport, WithoutARunningGameOrOnTheHeadlessBackendOnlyStandardErrorHasIt) {
    testing::internal::CaptureStderr();
    Application::reportFatalError("cannot start");
    // The expected line carries the prefix even though no Application is alive at this point.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quillane: cannot start\n");

    platform::backend::HeadlessBackend headless;
    // The headless backend refuses to show boxes, so standard error is the only place the report
    // can go.
    EXPECT_FALSE(headless.showErrorMessage("Quillane", "cannot start"));
    Application app(headless, AppConfig{});
    ASSERT_TRUE(app.start(nullptr));
    testing::internal::CaptureStderr();
    Application::reportFatalError("cannot start");
    // A substring match is used here, not exact equality as in the first check.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Quillane: cannot start"));
}

} // namespace
