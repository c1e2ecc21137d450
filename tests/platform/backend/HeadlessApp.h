/*
 * Base fixture that gives each test a freshly reset Runtime singleton, a trace sink that appends
 * every line to traces, and, on request, an Application started on a HeadlessBackend. SetUp resets
 * the runtime and installs the sink. start builds and starts the app. TearDown destroys the app
 * first, then resets the Mixer, removes the sink and resets the runtime, so the app is gone before
 * the singletons it used are cleared.
 */
#pragma once
#include "platform/app/Application.h"
#include "platform/audio/Mixer.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quillane::test {

// A fresh runtime and a headless application of a small window, with the trace lines it writes.
class HeadlessApp : public ::testing::Test {
protected:
    // The 320 x 200 size and the 0x336699 background are what derived tests check pixel positions
    // and colours against.
    static platform::app::AppConfig smallWindow() {
        platform::app::AppConfig c;
        c.width = 320;
        c.height = 200;
        c.background = 0x336699;
        return c;
    }

    void SetUp() override {
        flash::system::Runtime::instance().reset();
        // The sink captures this, so TearDown must replace it with an empty one before the fixture
        // is destroyed.
        flash::utils::setTraceSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        app.reset();
        platform::audio::Mixer::instance().reset();
        flash::utils::setTraceSink({});
        flash::system::Runtime::instance().reset();
    }

    // Makes the application and starts it.
    platform::app::Application& start(const platform::app::AppConfig& config = smallWindow(),
                                      const platform::app::Application::StartCallback& onStart = nullptr) {
        // Assigning a new app destroys any previous one from an earlier start call in the same
        // test.
        app = std::make_unique<platform::app::Application>(backend, config);
        // EXPECT rather than ASSERT because the function must return a reference; a failed start
        // is recorded and the test carries on.
        EXPECT_TRUE(app->start(onStart));
        return *app;
    }

    // Read from the Runtime singleton each time, not kept here, so it reflects whatever stage the
    // started app installed.
    std::shared_ptr<flash::display::Stage> stage() { return flash::system::Runtime::instance().stage(); }

    platform::backend::HeadlessBackend backend;
    std::unique_ptr<platform::app::Application> app;
    std::vector<std::string> traces;
};

} // namespace quillane::test
