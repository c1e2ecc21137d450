// The title text: Play routing, frame 1 to the menu with its fades, and the menu at once for a
// player coming back from the game.
#include "FrontEndTestEnv.h"

#include "framework/frontend/CTitleText.h"
#include "framework/frontend/CTitleTextEffect.h"
#include "framework/frontend/CTitle_scene.h"

#include <algorithm>
#include <optional>

namespace {

class CTitleTextTest : public FrontEndTest {
protected:
    std::shared_ptr<CTitleText> titleText() {
        const auto title = scene<CTitle_scene>();
        return title ? title->m_pTitleText : nullptr;
    }
    std::shared_ptr<flash::display::MovieClip> entryClip(const std::string& name) {
        return child("title_text/" + name);
    }
};

struct PlayCase {
    std::optional<std::string> savedScene;
    std::optional<int> startFrame; // "FS_startBtn"; absent on a new game
    std::string expected;
};

TEST_F(CTitleTextTest, PlayGoesToTheIntroOnANewGameElseToTheSavedScene) {
    const PlayCase cases[] = {
        {std::nullopt, std::nullopt, "CIntroVideo_scene"},
        {std::nullopt, 1, "CIntroVideo_scene"},
        {"CCredit_scene", 1, "CIntroVideo_scene"}, // a scene saved, but no game started yet
        {"CCredit_scene", 2, "CCredit_scene"},
        {std::nullopt, 2, "CCellar_scene"},
        {"CNoSuch_scene", 2, "CCellar_scene"}, // a name from an edited save: never built by name
    };
    for (const PlayCase& c : cases) {
        CProgress::CLEARPROGRESS();
        if (c.savedScene) CProgress::SETSTRING("currScene", c.savedScene);
        if (c.startFrame) CProgress::SETFRAME("FS_startBtn", *c.startFrame, false);
        EXPECT_EQ(CTitleText::playTarget(), c.expected)
            << c.savedScene.value_or("(none)") << " / " << c.startFrame.value_or(0);
    }
}

TEST_F(CTitleTextTest, PlayMarksTheGameStartedAndAsksForItsScene) {
    CG::beenPlaying = true;
    goTo("CTitle_scene");
    ASSERT_NE(titleText(), nullptr);
    clickOn(child("title_text/FS_startBtn/play_link"));
    EXPECT_TRUE(traced("szScene: CIntroVideo_scene"));
    EXPECT_EQ(CProgress::GETFRAME("FS_startBtn"), 2);
    EXPECT_EQ(CG::scenes->m_SceneInfo.szScene, "CIntroVideo_scene");
}

TEST_F(CTitleTextTest, APressOnTheLogoFadesItOutAndTheMenuIn) {
    goTo("CTitle_scene");
    const auto text = titleText();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->quillane, nullptr);
    EXPECT_EQ(text->m_pClip->currentFrame(), 1);
    EXPECT_NE(text->m_pQuillaneBlur, nullptr);
    EXPECT_EQ(text->m_pPlayLink, nullptr);

    press(40, 40); // anywhere
    frame();
    release(40, 40);
    EXPECT_EQ(text->m_pClip->currentFrame(), 2);
    const auto play = entryClip("FS_startBtn");
    const auto options = entryClip("options");
    const auto exit = entryClip("exit");
    ASSERT_TRUE(play && options && exit);
    for (const auto& e : {play, options, exit}) EXPECT_EQ(e->alpha(), 0);
    // The logo fades out linearly over 0.6 s; the entries wait 0.8 s, then fade in over 0.6 s.
    seconds(0.3);
    EXPECT_NEAR(text->quillane->alpha(), 0.5, 0.05);
    seconds(0.3);
    EXPECT_EQ(text->quillane->alpha(), 0);
    seconds(0.2);
    for (const auto& e : {play, options, exit}) EXPECT_LT(e->alpha(), 0.05);
    seconds(0.3);
    for (const auto& e : {play, options, exit}) EXPECT_NEAR(e->alpha(), 0.5, 0.05);
    seconds(0.35);
    for (const auto& e : {play, options, exit}) EXPECT_EQ(e->alpha(), 1);
    // A further press is no longer the logo's.
    press(40, 40);
    frame();
    release(40, 40);
    EXPECT_EQ(text->m_pClip->currentFrame(), 2);
}

// Guards the second press of a double-click on the logo landing on an entry nobody can see yet.
TEST_F(CTitleTextTest, AnEntryTakesPressesOnlyOnceItsFadeInHasBegun) {
    struct Case {
        const char* link;
        const char* scene;
    };
    const Case cases[] = {
        {"title_text/options/options_link", "COptions_scene"},
        {"title_text/FS_startBtn/play_link", "CIntroVideo_scene"},
    };
    for (const Case& c : cases) {
        goTo("CTitle_scene");
        press(40, 40);
        frame();
        release(40, 40);
        frame();
        clickOn(child(c.link));
        EXPECT_FALSE(CG::scenes->m_bTransitionOn) << c.link;
        seconds(CTitleText::ENTRIES_DELAY - 0.1);
        clickOn(child(c.link));
        EXPECT_FALSE(CG::scenes->m_bTransitionOn) << c.link;
        // The fade-in has just begun: the entry is still all but transparent, and takes the press.
        seconds(0.1);
        ASSERT_LT(entryClip("options")->alpha(), 0.25);
        clickOn(child(c.link));
        EXPECT_EQ(CG::scenes->m_SceneInfo.szScene, c.scene);
        EXPECT_TRUE(CG::scenes->m_bTransitionOn) << c.link;
        framesUntilFree(400);
    }
}

TEST_F(CTitleTextTest, APlayerBackFromTheGameSeesTheMenuAtOnce) {
    CG::beenPlaying = true;
    goTo("CTitle_scene");
    const auto text = titleText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_pClip->currentFrame(), 2);
    EXPECT_EQ(text->quillane->alpha(), 0);
    EXPECT_EQ(text->m_pQuillaneBlur, nullptr);
    ASSERT_NE(text->exit, nullptr);
    for (const auto& e : {text->start->m_pClip, text->options, text->exit}) EXPECT_EQ(e->alpha(), 1);
    // The exit entry sits 90 px above its place in the art, under the options.
    EXPECT_EQ(text->exit->y(), 250 - CTitleText::EXIT_RAISE);
    EXPECT_NE(text->m_pPlayLink, nullptr);
    EXPECT_NE(text->m_pStartBlur, nullptr);
    EXPECT_NE(text->m_pOptionsBlur, nullptr);
    EXPECT_NE(text->m_pExitBlur, nullptr);
}

TEST_F(CTitleTextTest, TheStartEntryShowsWhetherAGameWasStarted) {
    CG::beenPlaying = true;
    CProgress::SETFRAME("FS_startBtn", 2, false);
    goTo("CTitle_scene");
    ASSERT_NE(titleText()->start, nullptr);
    EXPECT_EQ(titleText()->start->m_pClip->currentFrame(), 2);
}

TEST_F(CTitleTextTest, LeavingTheTitleOnFrameOneDropsTheWholeScreenPressListener) {
    auto onRoot = [] {
        return std::count_if(CG::mouse->m_aMDownListeners.begin(), CG::mouse->m_aMDownListeners.end(),
                             [](const auto& l) { return l->m_pClip.lock() == CG::root; });
    };
    const auto before = onRoot(); // the GUI bar's own
    goTo("CTitle_scene");
    EXPECT_EQ(onRoot(), before + 1);
    goTo("CCredit_scene");
    EXPECT_EQ(onRoot(), before);
}

} // namespace
