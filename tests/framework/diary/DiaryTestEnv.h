#pragma once
#include "framework/diary/CDiary.h"
#include "framework/diary/CDiaryData.h"
#include "framework/diary/CDiaryManager.h"
#include "framework/diary/CScrollingText.h"
#include "platform/assets/Assets.h"
#include "platform/flash/display/Sprite.h"
#include "tests/framework/FrameworkTestEnv.h"
#include "tools/demo-data/DemoAreas.h"

#include <filesystem>
#include <fstream>
#include <string>

// The framework's test world plus a game folder (the working directory while the test runs) with
// the journal's font, a journal file the test writes, and the demo data's page art "CBaseDiary"
// (or none) in the library "assets".
class DiaryTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        namespace fs = std::filesystem;
        const char* tmp = std::getenv("QUILLANE_TEST_TMP");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(tmp ? tmp : "/tmp") /
                   ("diary-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::error_code ec;
        fs::remove_all(m_folder, ec);
        fs::create_directories(m_folder / "assets" / "fonts");
        fs::create_directories(m_folder / "external" / "conf");
        const fs::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
        if (!fs::exists(font)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
        fs::copy_file(font, m_folder / "assets" / "fonts" / "hinttext1.ttf");
        std::ofstream(m_folder / "manifest") << "FONT assets/fonts/hinttext1.ttf\n";
        m_oldCwd = fs::current_path();
        fs::current_path(m_folder);
        platform::assets::Assets::init(m_folder);
    }

    void TearDown() override {
        if (CG::diaryManager) CG::diaryManager->destructor();
        CG::diaryManager = nullptr;
        if (!m_oldCwd.empty()) {
            std::filesystem::current_path(m_oldCwd);
            platform::assets::Assets::init(m_oldCwd);
        }
        FrameworkTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    // The library "assets" with the demo data's journal page art and nothing else of its kind.
    static void loadPageArt() {
        const demodata::AreaData area = demodata::frameworkArea();
        demodata::LibrarySymbols symbols;
        for (const auto& b : area.assets.bitmaps)
            if (b.name.rfind("CBaseDiary", 0) == 0) symbols.bitmaps.push_back(b);
        for (const auto& c : area.assets.clips)
            if (c.name == "CBaseDiary") symbols.clips.push_back(c);
        demodata::LibraryWriter writer("assets.swf");
        writer.add(symbols, "test");
        std::vector<uint8_t> bytes = writer.build();
        ASSERT_FALSE(bytes.empty()) << ::testing::PrintToString(writer.errors());
        CG::assetLoader = std::make_shared<corecode::CAssetLoader>();
        ASSERT_NE(CG::assetLoader->loadSwfFromByteArray(std::move(bytes), "assets", nullptr), nullptr);
    }

    // The journal file "external/conf/diary.xml" of the game folder.
    void writeJournal(const std::string& xml) const {
        std::ofstream(m_folder / "external" / "conf" / "diary.xml") << xml;
    }

    // A manager on a journal of the given pages ("<entry>" elements), as the start-up makes it.
    void makeJournal(const std::string& entries) {
        writeJournal("<diary>" + entries + "</diary>");
        CG::diaryManager = corecode::create<CDiaryManager>();
        CG::diaryManager->loadFile("diary.xml");
    }

    static std::string entry(int id, const std::string& contents) {
        return "<entry id=\"" + std::to_string(id) + "\"><title>T" + std::to_string(id) + "</title><contents>" +
               contents + "</contents></entry>";
    }

    // A text of n numbered lines, each short enough for one line of the page.
    static std::string lines(int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += "Line " + std::to_string(i) + (i < n ? "\n" : "");
        return s;
    }

    static std::shared_ptr<CDiary> page() { return CG::diaryManager ? CG::diaryManager->m_pCurrentDiary : nullptr; }
    static double textY() { return page()->m_pScrollingText->m_pCapturedTF->y(); }
    static bool onLayer(const std::string& layer, const std::shared_ptr<flash::display::DisplayObject>& obj) {
        return obj && CG::layers->layerContains(layer, obj.get());
    }
    // Centre of an object on the stage.
    static std::pair<double, double> centre(const flash::display::DisplayObject& obj) {
        const auto r = obj.getBounds(stage().get());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_oldCwd;
};
