#pragma once
#include "engine/CMainTimer.h"
#include "engine/UniformRandom.h"
#include "engine/app/CClassDefs.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "engine/reflect/ClassRegistry.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"
#include "tests/support/EngineReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// A fresh platform and engine state for each test, with the trace lines captured.
class EngineTest : public ::testing::Test {
protected:
    // In the constructor, so a derived fixture's own settings (made after it) survive the reset, and
    // the scratch storage is set after the reset put back the default folder.
    EngineTest() {
        quillane::test::resetEngineState();
        // The save stores of a started game must never touch the player's real saves.
        const char* tmp = std::getenv("QUILLANE_TEST_TMP");
        m_storageDir = std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().string()) /
                       ("engine-storage-" + std::to_string(::getpid()));
        // A save of the previous test still on its way must not land in this test's fresh folder.
        flash::net::SolWriter::instance().waitUntilIdle();
        std::filesystem::remove_all(m_storageDir);
        flash::system::ApplicationStorage::setDirectory(m_storageDir.string() + "/");
    }
    void SetUp() override {
        flash::utils::setTraceSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        flash::utils::setTraceSink(nullptr);
        quillane::test::resetEngineState();
    }

    // True when some trace line ends with the message.
    bool traced(const std::string& message) const {
        return std::any_of(traces.begin(), traces.end(), [&](const std::string& l) {
            return l.size() >= message.size() && l.compare(l.size() - message.size(), message.size(), message) == 0;
        });
    }

    // True when some trace line contains the text.
    bool tracedPart(const std::string& text) const {
        return std::any_of(traces.begin(), traces.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    // Moves the clock on and runs one frame of the platform loop.
    static void frame(double ms = 1000.0 / 60) {
        flash::system::Runtime::instance().advanceTime(ms);
        flash::system::Runtime::instance().runFrame();
    }

    std::vector<std::string> traces;
    std::filesystem::path m_storageDir;
};
