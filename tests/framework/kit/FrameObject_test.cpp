// Frame-saved objects written as tables: each state's row wired when shown, disposed when left.
#include "KitTestEnv.h"

#include "framework/kit/FrameObject.h"
#include "framework/kit/ItemUse.h"

namespace {

// A three-state table on the box clip. State 1's link starts the animation state and stores state
// 3 in one call. State 2 runs "anim" and moves to 3 when it ends, logging its entry. State 3's
// link logs a click. An always-present row and onState log what happens in order; onState already
// fires for the starting state, which is why every log begins with "state 1".
class CFS_box : public kit::FrameObject {
public:
    using FrameObject::FrameObject;
    std::vector<std::string> log;

protected:
    kit::States states() override {
        return {
            kit::state(1).link("open_link", [this] { animateThenStore(2, 3); }),
            kit::state(2).anim("anim", to(3)).then([this] { log.push_back("entered 2"); }),
            kit::state(3).link("done_link", [this] { log.push_back("done clicked"); }),
        };
    }
    kit::State always() override {
        // Logs the frame at click time, so one hotspot clicked in states 1 and 3 gives "always 1"
        // and later "always 3".
        return kit::State().link("always_link", [this] { log.push_back("always " + std::to_string(frame())); });
    }
    void onState(int n) override { log.push_back("state " + std::to_string(n)); }
};

// A lid that opens for one visit only: state 3 is shown, never stored.
class CFS_peek : public kit::FrameObject {
public:
    using FrameObject::FrameObject;
    std::vector<std::string> log;

protected:
    // show(3) switches to state 3 and wires its row without storing it, so the test reads stored
    // frame 1 afterwards and a new object starts again at 1.
    kit::States states() override {
        return {
            kit::state(1).link("open_link", show(3)),
            kit::state(3).link("done_link", [this] { log.push_back("done clicked"); }),
        };
    }
};

// A widget that belongs to the box's animation state, on the child "anim".
class Widget : public corecode::CObject {
public:
    // Counts destructor calls so the tests can check that a widget is disposed exactly once.
    explicit Widget(std::shared_ptr<flash::display::MovieClip> clip) : m_pClip(std::move(clip)) {}
    void destructor() override { ++disposed; }
    std::shared_ptr<flash::display::MovieClip> m_pClip;
    int disposed = 0;
};

class CFS_widgetBox : public kit::FrameObject {
public:
    using FrameObject::FrameObject;
    std::shared_ptr<Widget> widget;
    std::shared_ptr<Widget> missing;

protected:
    void onState(int n) override {
        // Runs on every state change. It makes a widget only for state 2 and clears both pointers
        // otherwise. A child name that does not exist yields nullptr rather than a widget.
        widget = n == 2 ? makeForState<Widget>("anim") : nullptr;
        missing = n == 2 ? makeForState<Widget>("no_such_child") : nullptr;
    }
};

class FrameObjectTest : public KitTest {};

} // namespace

TEST_F(FrameObjectTest, EachStateWiresItsRowAndDropsThePreviousOne) {
    auto box = corecode::create<CFS_box>(boxClip());
    // The baseline is taken after construction, so it already includes state 1's hotspot and the
    // always-present one.
    const std::size_t listeners = CG::mouse->m_aMDownListeners.size();
    EXPECT_EQ(box->frame(), 1);
    EXPECT_EQ(box->log, (std::vector<std::string>{"state 1"}));
    clickChild(box->m_pClip, "always_link");
    box->setFrame(3);
    // The state-1 hotspot went, the state-3 one came; the always-present one stayed.
    EXPECT_EQ(CG::mouse->m_aMDownListeners.size(), listeners);
    clickChild(box->m_pClip, "done_link");
    clickChild(box->m_pClip, "always_link");
    EXPECT_EQ(box->log, (std::vector<std::string>{"state 1", "always 1", "state 3", "done clicked", "always 3"}));
    box->destructor();
    // Disposing removes the two hotspots still wired, those of state 3 and the always row, leaving
    // the count 2 below the baseline.
    EXPECT_EQ(CG::mouse->m_aMDownListeners.size(), listeners - 2);
}

TEST_F(FrameObjectTest, AWidgetMadeForAStateIsOnItsChildAndGoesWhenTheStateIsLeft) {
    auto box = corecode::create<CFS_widgetBox>(boxClip());
    EXPECT_EQ(box->widget, nullptr);
    box->setFrame(2);
    const auto widget = box->widget;
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->m_pClip, CFunctionsb::getChildAsMovieClip(box->m_pClip.get(), "anim"));
    EXPECT_EQ(box->missing, nullptr) << "no child, no widget";
    box->setFrame(3);
    EXPECT_EQ(widget->disposed, 1);
    box->setFrame(2);
    const auto again = box->widget;
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, widget) << "a fresh one each time the state is shown";
    box->destructor();
    EXPECT_EQ(again->disposed, 1) << "and it goes with the object";
}

TEST_F(FrameObjectTest, AnAnimationStateMovesOnWhenItsAnimationEnds) {
    auto box = corecode::create<CFS_box>(boxClip());
    clickChild(box->m_pClip, "open_link");
    EXPECT_EQ(box->frame(), 2);
    EXPECT_EQ(timerCount("CSimpleAnim"), 1);
    // "anim" has 10 frames with its end label on frame 10. After 12 frames the end callback has
    // moved the box to state 3, and one more frame lets the flagged animation callback leave the
    // timer.
    frames(12);
    EXPECT_EQ(box->frame(), 3);
    EXPECT_EQ(CProgress::GETFRAME("FS_box"), 3);
    frames(1);
    EXPECT_EQ(timerCount("CSimpleAnim"), 0);
    box->destructor();
}

TEST_F(FrameObjectTest, AnimateThenStoreKeepsTheResultWhenTheSceneIsLeftMidAnimation) {
    auto box = corecode::create<CFS_box>(boxClip());
    clickChild(box->m_pClip, "open_link");
    ASSERT_EQ(box->frame(), 2);
    // Stored at the start, not at the animation's end.
    EXPECT_EQ(CProgress::GETFRAME("FS_box"), 3);
    frames(3);
    box->destructor(); // the player left
    // The animation is left to run out after the object is gone. The new box reads stored frame 3
    // straight away, so its log holds only "state 3", never state 2.
    frames(15);
    auto again = corecode::create<CFS_box>(boxClip());
    EXPECT_EQ(again->frame(), 3);
    EXPECT_EQ(again->log, (std::vector<std::string>{"state 3"}));
    again->destructor();
}

TEST_F(FrameObjectTest, ARowThatStoresItsResultStoresItWhenShown) {
    // A table-only object: state 2 animates and stores 3 at once, as a lock's turning key does.
    auto box = corecode::create<kit::TableFrameObject>(
        boxClip(), kit::States{kit::state(1), kit::state(2).anim("anim").store(3), kit::state(3)});
    box->setFrame(2);
    EXPECT_EQ(box->frame(), 2);
    EXPECT_EQ(CProgress::GETFRAME("FS_box"), 3);
    box->destructor();
}

TEST_F(FrameObjectTest, AStateShownForOneVisitIsWiredButNeverStored) {
    auto peek = corecode::create<CFS_peek>(boxClip());
    clickChild(peek->m_pClip, "open_link");
    ASSERT_EQ(peek->frame(), 3);
    clickChild(peek->m_pClip, "done_link");
    EXPECT_EQ(peek->log, (std::vector<std::string>{"done clicked"}));
    // The one-visit state left the stored frame at 1.
    EXPECT_EQ(CProgress::GETFRAME("FS_box"), 1);
    peek->destructor();
    auto again = corecode::create<CFS_peek>(boxClip());
    EXPECT_EQ(again->frame(), 1);
    again->destructor();
}

TEST_F(FrameObjectTest, TheSharedItemRuleAsksTheOtherSitesKey) {
    // Each case pairs a rule with progress to set up and the answer expected. CLEARPROGRESS runs
    // before every case, so frames and flags set in earlier cases do not carry over. The third
    // case shows "at least": frame 5 against 2 counts as used.
    struct Case {
        kit::SharedItemRule rule;
        std::function<void()> progress;
        bool used;
    } cases[] = {
        {kit::SharedItemRule::frameAtLeast("FS_gardenGate", 2), [] {}, false},
        {kit::SharedItemRule::frameAtLeast("FS_gardenGate", 2), [] { CProgress::SETFRAME("FS_gardenGate", 2); }, true},
        {kit::SharedItemRule::frameAtLeast("FS_fusebox", 2), [] { CProgress::SETFRAME("FS_fusebox", 5); }, true},
        {kit::SharedItemRule::flagSet("kitchenPlanksRemoved"), [] {}, false},
        {kit::SharedItemRule::flagSet("kitchenPlanksRemoved"), [] { CProgress::SETBOOL("kitchenPlanksRemoved", true); },
         true},
    };
    for (const Case& c : cases) {
        CProgress::CLEARPROGRESS();
        c.progress();
        EXPECT_EQ(c.rule.otherSiteUsedIt(), c.used) << c.rule.key;
    }
}
