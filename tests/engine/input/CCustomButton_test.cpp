/*
 * Tests CCustomButton by sending pointer events through the stage. The fixture installs a sound
 * player that checks the fixed sound arguments and logs each sound id. makeButton builds a button
 * over a fresh clip on the gui layer, and its click callback logs "click". A table-driven test
 * replays press, release, leave and come-back steps, then compares the log of sounds and clicks.
 * Other tests check the one-pixel press nudge, that a disabled button stays put, and that a click
 * handler may dispose of its own button without leaving listeners or timer callbacks behind.
 */
#include "tests/engine/input/InputTestEnv.h"

#include <functional>

namespace {

using Names = std::vector<std::string>;

class CCustomButtonTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // Every sound the button plays must use zero loops, full volume, centre pan, the "option"
        // group and a path built from the id, so "btn_down" must come with
        // "SFX/shared/btn_down.ogg". The id then goes into the same log as the click entries,
        // which lets the tests check sounds and clicks in one ordered list.
        CCustomButton::setSoundPlayer([this](const std::string& id, int loops, double volume, double pan,
                                             const std::string& path, const std::string& group) {
            EXPECT_EQ(loops, 0);
            EXPECT_EQ(volume, 1.0);
            EXPECT_EQ(pan, 0.0);
            EXPECT_EQ(group, "option");
            EXPECT_EQ(path, "SFX/shared/" + id + ".ogg");
            log.push_back(id);
        });
    }
    // A button over (100, 100, 50, 30) on the GUI layer whose click logs "click".
    std::shared_ptr<CCustomButton> makeButton(double x = 100, double y = 100) {
        // The clip is kept in the fixture so tests can read its position after a press and a
        // release.
        clip = boxOnLayer("gui", "btn", x, y, 50, 30);
        auto button = corecode::create<CCustomButton>(clip);
        button->setClickCB([this] { log.push_back("click"); });
        return button;
    }
    std::shared_ptr<flash::display::MovieClip> clip;
};

TEST_F(CCustomButtonTest, ClicksFollowThePressTheReleaseAndWhereThePointerWasMeanwhile) {
    using Step = std::function<void()>;
    const Step pressOn = [] { press(120, 110); };
    const Step releaseOn = [] { release(120, 110); };
    // The frame after each move gives the button's per-frame pointer check a chance to see that
    // the pointer has left or come back.
    const Step leave = [] {
        move(400, 400);
        frame();
    };
    const Step comeBack = [] {
        move(120, 110);
        frame();
    };
    struct Case {
        const char* name;
        bool disabled;
        bool sounds;
        std::vector<Step> steps;
        Names expected;
    };
    // A press that leaves the button and comes back before the release logs only "btn_down", with
    // no up sound and no click. Staying on the button for a frame still clicks. A release with no
    // press logs nothing, and so does a disabled button. With sounds off only "click" remains.
    const Case cases[] = {
        {"press and release", false, true, {pressOn, releaseOn}, {"btn_down", "btn_up", "click"}},
        {"press, a frame on the button, release",
         false,
         true,
         {pressOn, comeBack, releaseOn},
         {"btn_down", "btn_up", "click"}},
        {"press, leave, come back, release", false, true, {pressOn, leave, comeBack, releaseOn}, {"btn_down"}},
        {"release without a press", false, true, {releaseOn}, {}},
        {"disabled", true, true, {pressOn, releaseOn}, {}},
        {"sounds off", false, false, {pressOn, releaseOn}, {"click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log and a new button for each case keep one case's entries and state out of the
        // next.
        log.clear();
        const auto button = makeButton();
        button->m_bDisabled = c.disabled;
        button->m_bSoundEnabled = c.sounds;
        for (const Step& step : c.steps) step();
        EXPECT_EQ(log, c.expected);
        // Whatever happened, the button is back in its place and idle.
        EXPECT_EQ(clip->x(), 100);
        EXPECT_EQ(clip->y(), 100);
        EXPECT_FALSE(button->m_bPressed);
        // Disposing of the button and emptying the gui layer stop the earlier case's clip and
        // listeners from being hit by the next case's press at the same point.
        button->destructor();
        CG::layers->cleanLayer("gui");
    }
}

TEST_F(CCustomButtonTest, APressNudgesTheClipByOnePixelFromItsWholePlace) {
    const auto button = makeButton(10.7, 20.2);
    press(30, 30);
    // The whole place of (10.7, 20.2) is (10, 20), with the fractions dropped. The press moves the
    // clip one pixel right and down from that, to (11, 21). The release leaves it at (10, 20), not
    // at (10.7, 20.2).
    EXPECT_EQ(clip->x(), 11);
    EXPECT_EQ(clip->y(), 21);
    EXPECT_TRUE(button->m_bPressed);
    release(30, 30);
    EXPECT_EQ(clip->x(), 10);
    EXPECT_EQ(clip->y(), 20);
}

TEST_F(CCustomButtonTest, ADisabledButtonDoesNotMoveWhenPressed) {
    const auto button = makeButton();
    button->m_bDisabled = true;
    press(120, 110);
    EXPECT_EQ(clip->x(), 100);
    EXPECT_FALSE(button->m_bPressed);
}

// Guards the release that followed a click handler which had disposed the button.
TEST_F(CCustomButtonTest, AClickHandlerMayDisposeTheButton) {
    auto button = makeButton();
    // A capture too big to sit inside the std::function, read after the disposal.
    button->setClickCB([&, text = std::string(64, 'c')] {
        button->destructor();
        button.reset();
        log.push_back(text.substr(0, 5));
    });
    press(120, 110);
    release(120, 110);
    EXPECT_EQ(log, (Names{"btn_down", "btn_up", "ccccc"}));
    // After a frame, the dispatcher must hold no press or release listeners, and the timer must
    // run only "Cmouse".
    frame();
    EXPECT_TRUE(CG::mouse->m_aMDownListeners.empty());
    EXPECT_TRUE(CG::mouse->m_aMUpListeners.empty());
    EXPECT_EQ(corecode::CMainTimer::callbackNames(), Names{"Cmouse"});
}

} // namespace
