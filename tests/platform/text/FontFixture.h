/*
 * Gives each font test its own scratch folder holding copies of four system DejaVu files, resets
 * the shared font registry and glyph cache around the test, and collects every trace line into
 * m_traces. SetUp skips the test when any source file is absent. TearDown removes the trace sink,
 * empties both singletons and deletes the folder. Tests reach the copied files through fontPath
 * and the registry through registry().
 */
#pragma once
#include "platform/flash/utils/Trace.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/GlyphCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// Copies DejaVu fonts from the system (Debian's fonts-dejavu-core) into a fresh folder, points the
// font registry at it and captures trace lines. Fonts are never part of the repository.
class FontFixture : public ::testing::Test {
protected:
    static constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";

    void SetUp() override {
        namespace fs = std::filesystem;
        const char* tmp = std::getenv("QUILLANE_TEST_TMP");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id plus the suite and test name keep concurrent or repeated runs from
        // sharing a folder.
        m_folder = fs::path(tmp ? tmp : "/tmp") /
                   ("text-fonts-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::error_code ec;
        // Clears leftovers from an earlier run; the error_code form does not throw when the folder
        // is absent.
        fs::remove_all(m_folder, ec);
        fs::create_directories(m_folder / "fonts");
        for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSansMono.ttf"}) {
            if (!fs::exists(fs::path(kSystemFonts) / file)) {
                GTEST_SKIP() << "fonts-dejavu-core is not installed (" << kSystemFonts << file << " missing)";
            }
            fs::copy_file(fs::path(kSystemFonts) / file, m_folder / "fonts" / file);
        }
        // Both singletons are cleared before the folder is set, so no face loaded by an earlier
        // test answers a lookup here.
        registry().clear();
        platform::text::GlyphCache::instance().clear();
        registry().setFontFolder((m_folder / "fonts").string());
        flash::utils::setTraceSink([this](const std::string& line) { m_traces.push_back(line); });
    }

    void TearDown() override {
        // The sink captures this fixture, so it is cleared before the fixture is destroyed.
        flash::utils::setTraceSink({});
        registry().clear();
        platform::text::GlyphCache::instance().clear();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    static platform::text::FontRegistry& registry() { return platform::text::FontRegistry::instance(); }
    std::string fontPath(const std::string& file) const { return (m_folder / "fonts" / file).string(); }
    const std::filesystem::path& folder() const { return m_folder; }

    std::vector<std::string> m_traces;

private:
    std::filesystem::path m_folder;
};
