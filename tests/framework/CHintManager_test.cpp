// The hints: the list read from its file, the next hint as hints are retired (to the end of the
// list), the dialog the hint button opens and closes, and a scene change closing it.
#include "SceneTestEnv.h"

#include "framework/dialogs/CHint.h"
#include "framework/dialogs/CHintData.h"
#include "framework/dialogs/CHintManager.h"
#include "tools/demo-data/GuiSymbols.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>

namespace {

// Hint art from the demo tables, a hints file in a scratch data folder (the working directory),
// and the manager made after it as the start-up makes it.
class CHintManagerTest : public SceneTest {
protected:
    // The scratch folder becomes the working directory, and hints files are written under its
    // "external/conf". That is where loadFile("hints.xml") finds them.
    void SetUp() override {
        SceneTest::SetUp();
        demodata::AreaData art;
        demodata::addGuiSymbols(art);
        std::vector<demodata::ClipSpec> clips = art.assets.clips;
        clips.push_back(demodata::clip("CSpyA_scene_mc", {0, 0, 1363, 768}));
        clips.push_back(demodata::clip("CSpyB_scene_mc", {0, 0, 1363, 768}));
        loadAssets(clips);
        m_oldCwd = std::filesystem::current_path();
        m_data = m_storageDir / "data";
        std::filesystem::create_directories(m_data / "external/conf");
        std::filesystem::current_path(m_data);
        framework::installSwapHooks();
    }
    // The manager is destroyed and the old working directory restored before the base teardown.
    // Otherwise later tests would resolve paths inside the scratch folder.
    void TearDown() override {
        if (CG::hintManager) CG::hintManager->destructor();
        CG::hintManager = nullptr;
        std::filesystem::current_path(m_oldCwd);
        SceneTest::TearDown();
    }

    void writeHints(const std::string& body, const std::string& file = "hints.xml") {
        // Binary mode writes the body byte for byte, so a broken or empty file reaches the parser
        // exactly as written.
        std::ofstream(m_data / "external/conf" / file, std::ios::binary) << body;
    }
    // n plain hints, hint 1 with the wide demo picture.
    void writePlainHints(int n) {
        // For n = 2 this builds two hints whose texts are "Hint 1." and "Hint 2.". Only hint 1
        // gets the wide picture.
        std::string xml = "<hints>";
        for (int i = 1; i <= n; ++i) {
            xml += "<hint id=\"" + std::to_string(i) + "\"><hint_text>Hint " + std::to_string(i) + ".</hint_text>";
            if (i == 1) xml += std::string("<hint_image>") + demodata::HINT_PICTURE_WIDE + "</hint_image>";
            xml += "</hint>";
        }
        writeHints(xml + "</hints>");
    }
    std::shared_ptr<CHintManager> makeManager() {
        // The global is set before loading so that TearDown can find and destroy the manager even
        // if a test fails part way.
        CG::hintManager = corecode::create<CHintManager>();
        CG::hintManager->loadFile("hints.xml");
        return CG::hintManager;
    }
    // The dialog's blocker is counted by looking at the "blocker" layer.
    static bool blockerOnStage() { return CG::layers->getLayer("blocker")->numChildren() > 0; }

    std::filesystem::path m_oldCwd;
    std::filesystem::path m_data;
};

TEST_F(CHintManagerTest, TheNextHintSkipsRetiredHintsToTheEndOfTheList) {
    writePlainHints(5);
    auto hints = makeManager();
    ASSERT_EQ(hints->m_aHints.size(), 5u);
    struct Step {
        int retire;
        bool changed;
        int next;
        const char* trace; // a line this step traces, or ""
    };
    // Retiring 2 while 1 is next leaves next at 1, then retiring 1 skips the retired 2 and lands
    // on 3. Later, retiring 5 ahead of next leaves it at 4, and retiring 4 skips 5 to reach 6, one
    // past the last of five hints. Ids 0, -1 and 6 are out of range, so they are traced and change
    // nothing. The saved "currentHint" follows m_nNextHint at every step.
    const Step steps[] = {
        {2, true, 1, ""},                 // ahead of the walkthrough: skipped later
        {1, true, 3, ""},                 // retiring 2 then 1 leads to 3
        {2, false, 3, "no state change"}, // a second retire changes nothing
        {0, false, 3, "hint with id: 0 not found"},
        {-1, false, 3, "hint with id: -1 not found"},
        {6, false, 3, "hint with id: 6 not found"},
        {3, true, 4, ""},
        {5, true, 4, ""},
        {4, true, 6, ""}, // every hint retired: one past the end, nothing to show
        {5, false, 6, "no state change"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.retire);
        traces.clear();
        EXPECT_EQ(hints->setHintState(s.retire), s.changed);
        EXPECT_EQ(hints->m_nNextHint, s.next);
        EXPECT_EQ(CProgress::GETVAL("currentHint", 1), s.next);
        if (*s.trace) {
            EXPECT_TRUE(traced(s.trace));
        }
    }
    // A retired hint is saved as false under "hint" plus its id.
    EXPECT_FALSE(CProgress::GETBOOL("hint4", true));

    // The button then has nothing to show, however often it is pressed.
    traces.clear();
    // With next at 6, every press traces the range message and opens no dialog.
    for (int i = 0; i < 3; ++i) hints->tryToShowNextHint();
    EXPECT_EQ(hints->m_pCurrentHint, nullptr);
    EXPECT_EQ(CG::layers->getLayer("dialogs")->numChildren(), 0);
    EXPECT_TRUE(traced("trying to access too high or low in the array of hints"));

    // Made available again: the hint comes back only when it is next in line again.
    EXPECT_TRUE(hints->setHintState(5, true));
    EXPECT_EQ(hints->m_nNextHint, 6);
    hints->reset();
    EXPECT_EQ(hints->m_nNextHint, 1);
    EXPECT_EQ(CProgress::GETVAL("currentHint", 0), 1);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(CProgress::GETBOOL("hint" + std::to_string(n), false)) << n;
    hints->tryToShowNextHint();
    EXPECT_EQ(hints->shownHintNumber(), 1);
}

TEST_F(CHintManagerTest, GetHintIsRangeChecked) {
    writePlainHints(3);
    auto hints = makeManager();
    // Only ids 1 to 3 are valid here. Anything below or above returns null and traces the range
    // message.
    for (const int n : {-5, 0, 4, 1000}) {
        traces.clear();
        EXPECT_EQ(hints->getHint(n), nullptr) << n;
        EXPECT_TRUE(traced("trying to access too high or low in the array of hints")) << n;
    }
    EXPECT_EQ(hints->getHint(3)->m_szHintText, "Hint 3.");
}

TEST_F(CHintManagerTest, TheFileIsReadHintByHintWithSavedStatesAndOddEntriesSafe) {
    // These saved values are read back as the file loads: hint 2 comes up unavailable and the next
    // hint starts at 3.
    CProgress::SETBOOL("hint2", false);
    CProgress::SETVAL("currentHint", 3);
    // The root's name is not checked, and a non-hint element is traced as an unknown tag. The
    // comment, the entity and the extra child inside hint 3 must not break the load.
    writeHints("<anyRoot><hint id=\"1\"><hint_text>First &amp; foremost</hint_text></hint>"
               "<note>skip me</note><!-- a comment -->"
               "<hint id=\"2\"><hint_text/><hint_image>pic</hint_image></hint>"
               "<hint id=\"3\"><hint_image></hint_image><extra/></hint></anyRoot>");
    auto hints = makeManager();
    ASSERT_EQ(hints->m_aHints.size(), 3u);
    EXPECT_TRUE(traced("unknown tag: note"));
    EXPECT_EQ(hints->m_aHints[0]->m_szHintText, "First & foremost");
    EXPECT_EQ(hints->m_aHints[0]->m_szHintImage, "");
    EXPECT_TRUE(hints->m_aHints[0]->m_bAvailable);
    // An empty text element reads as the empty text.
    EXPECT_EQ(hints->m_aHints[1]->m_szHintText, "");
    EXPECT_EQ(hints->m_aHints[1]->m_szHintImage, "pic");
    EXPECT_FALSE(hints->m_aHints[1]->m_bAvailable);
    // A hint with no text element also reads as the empty text.
    EXPECT_EQ(hints->m_aHints[2]->m_szHintText, "");
    EXPECT_EQ(hints->m_aHints[2]->m_nHintId, 3);
    EXPECT_EQ(hints->m_nNextHint, 3);
    EXPECT_EQ(hints->m_szXMLFileName, "hints.xml");
}

TEST_F(CHintManagerTest, AMissingOrBrokenFileGivesNoHintsAndABadSavedNumberStartsAtOne) {
    struct Case {
        const char* what;
        const char* file; // nullptr: no file
        double savedNext;
        int next;
    };
    // A missing file keeps a saved next hint of 2. A broken or empty file, saved with -4 or 1e300,
    // starts at 1.
    const Case cases[] = {{"missing", nullptr, 2, 2},
                          {"broken", "<hints><hint id=\"1\"><hint_text>a</hint>", -4, 1},
                          {"empty", "", 1e300, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's file is removed so that the missing case really has none.
        std::filesystem::remove(m_data / "external/conf/hints.xml");
        if (c.file) writeHints(c.file);
        CProgress::SETVAL("currentHint", c.savedNext);
        auto hints = makeManager();
        EXPECT_TRUE(hints->m_aHints.empty());
        EXPECT_EQ(hints->m_nNextHint, c.next);
        hints->tryToShowNextHint();
        EXPECT_EQ(hints->m_pCurrentHint, nullptr);
        hints->destructor();
    }
}

TEST_F(CHintManagerTest, TheButtonOpensAndClosesTheNextHintAndANewNextHintReplacesTheDialog) {
    writePlainHints(3);
    auto hints = makeManager();
    hints->tryToShowNextHint();
    const auto first = hints->m_pCurrentHint;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hints->shownHintNumber(), 1);
    EXPECT_TRUE(CG::layers->layerContains("dialogs", first->m_pClip.get()));
    EXPECT_TRUE(blockerOnStage());
    // Opening traces the number of the next hint.
    EXPECT_TRUE(traced("m_nNextHint: 1"));

    // A second press closes the dialog and its blocker. The same dialog object is kept for the
    // next press.
    hints->tryToShowNextHint();
    EXPECT_EQ(hints->shownHintNumber(), 0);
    EXPECT_EQ(hints->m_pCurrentHint, first); // kept for the next press
    EXPECT_FALSE(blockerOnStage());
    EXPECT_EQ(CG::layers->getLayer("dialogs")->numChildren(), 0);

    // Reopens hint 1, then retires it while it is open. The next press must replace that dialog
    // with hint 2 and clear the old clip, leaving exactly one dialog and one blocker.
    hints->tryToShowNextHint();
    hints->setHintState(1);
    hints->tryToShowNextHint();
    EXPECT_NE(hints->m_pCurrentHint, first);
    EXPECT_EQ(first->m_pClip, nullptr);
    EXPECT_EQ(hints->shownHintNumber(), 2);
    EXPECT_EQ(CG::layers->getLayer("dialogs")->numChildren(), 1);
    EXPECT_EQ(CG::layers->getLayer("blocker")->numChildren(), 1);
    // Hint 2 has no picture and opens as "CHint_small".
    EXPECT_EQ(hints->m_pCurrentHint->m_szDlgName, "CHint_small");
}

TEST_F(CHintManagerTest, APressOutsideTheDialogClosesItAndAPressInsideDoesNothing) {
    writePlainHints(1);
    auto hints = makeManager();
    hints->tryToShowNextHint();
    const auto dlg = hints->m_pCurrentHint;
    ASSERT_NE(dlg, nullptr);
    // The clip's origin is converted to stage coordinates so that the cases can press exactly on
    // its edges.
    const flash::geom::Point topLeft = dlg->m_pClip->localToGlobal({0, 0});
    const double w = dlg->m_pClip->width();
    const double h = dlg->m_pClip->height();
    struct Case {
        const char* where;
        double x, y;
        bool closes;
    };
    // One pixel inside the top-left corner stays open, but the left and right edges themselves
    // count as outside and close the dialog.
    const Case cases[] = {
        {"centre", topLeft.x + w / 2, topLeft.y + h / 2, false}, {"just inside", topLeft.x + 1, topLeft.y + 1, false},
        {"left edge", topLeft.x, topLeft.y + h / 2, true},       {"right edge", topLeft.x + w, topLeft.y + h / 2, true},
        {"below", topLeft.x + w / 2, topLeft.y + h + 5, true},   {"screen corner", 5, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Closing cases leave the dialog hidden, so it is shown again before each press.
        if (!dlg->m_bDisplayed) dlg->showDlg();
        press(c.x, c.y);
        release(c.x, c.y);
        EXPECT_EQ(dlg->m_bDisplayed, !c.closes);
        EXPECT_EQ(blockerOnStage(), !c.closes);
    }
}

TEST_F(CHintManagerTest, ASceneChangeWithTheHintOpenHidesItAndItsBlocker) {
    writePlainHints(2);
    auto hints = makeManager();
    registerScene<CSpyA_scene>("CSpyA_scene");
    registerScene<CSpyB_scene>("CSpyB_scene");
    CG::scenes->GotoScene("CSpyA_scene");
    framesUntilFree();
    hints->tryToShowNextHint();
    ASSERT_EQ(hints->shownHintNumber(), 1);
    // Changing scene must hide the open hint and take its blocker off the stage.
    CG::scenes->GotoScene("CSpyB_scene");
    framesUntilFree();
    EXPECT_EQ(current(), "CSpyB_scene");
    EXPECT_EQ(hints->shownHintNumber(), 0);
    EXPECT_FALSE(hints->m_pCurrentHint->m_bDisplayed);
    EXPECT_FALSE(blockerOnStage());
    // The blocker no longer listens for presses either.
    const auto blocker = hints->m_pCurrentHint->m_pBlocker;
    // The hidden blocker must no longer be among the mouse-down listeners, or a press would still
    // reach it.
    for (const auto& l : CG::mouse->m_aMDownListeners) EXPECT_NE(l->m_pClip.lock(), blocker);
    // The button opens it again as usual.
    hints->tryToShowNextHint();
    EXPECT_EQ(hints->shownHintNumber(), 1);
    EXPECT_TRUE(blockerOnStage());
}

} // namespace
