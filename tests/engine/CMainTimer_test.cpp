/*
 * Tests the main timer's list of per-frame callbacks. The fixture puts a clip on the stage and
 * starts the timer on it. add wraps each callback so it logs its name and then runs any action a
 * test has set for that name, and pass runs one mainTimerUpdate and returns what ran in it. The
 * cases cover removal and addition during a pass, retiring a record through its destructor, the
 * printCBs listing, ordering against clip ENTER_FRAME events, the guards before start, thrown
 * exceptions, owners freed during a pass, and callbacks held aside for later adoption.
 */
#include "engine/CMainTimer.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "tests/engine/EngineTestEnv.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using corecode::CMainTimer;

class CMainTimerTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        root = flash::display::create<flash::display::MovieClip>();
        flash::system::Runtime::instance().stage()->addChild(root);
        CMainTimer::start(root.get());
    }
    // Registers a callback that logs its name and then runs the extra action, if any.
    CMainTimer::CallbackPtr add(const std::string& name) {
        // The action is looked up at each call, not at registration, so a test can set actions
        // after the callbacks are added.
        return CMainTimer::addCallback(name, [this, name] {
            log.push_back(name);
            if (const auto it = actions.find(name); it != actions.end()) {
                // The action is copied before it runs, so the call does not depend on the map
                // entry staying intact while the action itself runs.
                const auto action = it->second;
                action();
            }
        });
    }
    // The log is cleared first, so the result holds only the names run in this one pass.
    std::vector<std::string> pass() {
        log.clear();
        CMainTimer::mainTimerUpdate();
        return log;
    }

    std::shared_ptr<flash::display::MovieClip> root;
    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> actions;
};

using Names = std::vector<std::string>;

// Each case arranges actions on a fresh list of a, b and c, then states what the first and the
// second pass run.
TEST_F(CMainTimerTest, PassesFollowTheListRules) {
    struct Case {
        const char* what;
        std::function<void(CMainTimerTest&, std::map<std::string, CMainTimer::CallbackPtr>&)> arrange;
        Names first, second;
    };
    // In order: b removes itself but finishes, then is gone; a flags c, so c is skipped at once; c
    // flags a after a already ran; an addition waits for the next pass and goes last; repeated,
    // foreign and null removals are ignored; and calling a record's destructor acts like removing
    // it.
    const Case cases[] = {
        {"a callback removing itself runs to its end, then is gone",
         [](CMainTimerTest& t, auto& cbs) { t.actions["b"] = [&cbs] { CMainTimer::removeCallback(cbs["b"]); }; },
         {"a", "b", "c"},
         {"a", "c"}},
        {"a callback flagging a later one skips it in this pass",
         [](CMainTimerTest& t, auto& cbs) { t.actions["a"] = [&cbs] { CMainTimer::removeCallback(cbs["c"]); }; },
         {"a", "b"},
         {"a", "b"}},
        {"a callback flagging an earlier one lets that one's run stand",
         [](CMainTimerTest& t, auto& cbs) { t.actions["c"] = [&cbs] { CMainTimer::removeCallback(cbs["a"]); }; },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a callback added during a pass runs from the next frame, last",
         [](CMainTimerTest& t, auto&) {
             // The flag sits in a shared_ptr because each call runs a copy of this action; the
             // copies share one flag, so "new" is added only once.
             t.actions["a"] = [&t, once = std::make_shared<bool>(false)] {
                 if (*once) return;
                 *once = true;
                 t.add("new");
             };
         },
         {"a", "b", "c"},
         {"a", "b", "c", "new"}},
        {"removing twice, or a record not in the list, changes nothing else",
         [](CMainTimerTest& t, auto& cbs) {
             t.actions["a"] = [&cbs] {
                 CMainTimer::removeCallback(cbs["b"]);
                 CMainTimer::removeCallback(cbs["b"]);
                 CMainTimer::removeCallback(std::make_shared<corecode::CTimerCallback>("stranger", [] {}));
                 CMainTimer::removeCallback(nullptr);
             };
         },
         {"a", "c"},
         {"a", "c"}},
        {"a retired record (its destructor) is skipped like a flagged one",
         [](CMainTimerTest& t, auto& cbs) { t.actions["a"] = [&cbs] { cbs["b"]->destructor(); }; },
         {"a", "c"},
         {"a", "c"}},
    };
    for (const auto& c : cases) {
        // Restarting is expected to clear the list, since each case's results list only its own a,
        // b and c.
        CMainTimer::start(root.get());
        actions.clear();
        std::map<std::string, CMainTimer::CallbackPtr> cbs;
        for (const char* n : {"a", "b", "c"}) cbs[n] = add(n);
        c.arrange(*this, cbs);
        EXPECT_EQ(pass(), c.first) << c.what;
        EXPECT_EQ(pass(), c.second) << c.what;
    }
}

// A removed entry is only flagged; the next pass takes it out of the list.
TEST_F(CMainTimerTest, FlaggedEntriesLeaveTheListAtTheNextPass) {
    const auto a = add("a");
    add("b");
    CMainTimer::removeCallback(a);
    EXPECT_EQ(CMainTimer::callbackNames(), (Names{"a", "b"}));
    pass();
    EXPECT_EQ(CMainTimer::callbackNames(), (Names{"b"}));
}

// With an empty list nothing is traced, not even the rules; with three entries the output is a
// rule, a count, every name in list order (the duplicate "saveGame" and the flagged "Cmouse"
// included), and a closing rule.
TEST_F(CMainTimerTest, PrintCBsListsEveryEntryBetweenTwoRulesAndNothingForAnEmptyList) {
    pass();
    CMainTimer::printCBs();
    EXPECT_TRUE(traces.empty());

    add("saveGame");
    const auto mouse = add("Cmouse");
    add("saveGame");
    // A flagged entry is still in the list until the next pass, so it is still listed.
    CMainTimer::removeCallback(mouse);
    CMainTimer::printCBs();
    Names lines; // without the "file:line: " of each trace
    // Each trace starts with its location, so everything up to the first ": " is cut off.
    for (const auto& l : traces) lines.push_back(l.substr(l.find(": ") + 2));
    const std::string rule(46, '*');
    EXPECT_EQ(lines, (Names{rule, "CMainTimer Callbacks Loaded: 3", "saveGame", "Cmouse", "saveGame", rule}));
}

// In every frame the clips' ENTER_FRAME listeners run first, then one pass of the timer.
TEST_F(CMainTimerTest, TheStagesEnterFrameRunsOnePassAfterTheClipsAdvanced) {
    std::vector<std::string> order;
    auto clip = flash::display::create<flash::display::MovieClip>();
    root->addChild(clip);
    clip->addEventListener(flash::events::Event::ENTER_FRAME, [&](flash::events::Event&) { order.push_back("clip"); });
    CMainTimer::addCallback("timer", [&] { order.push_back("timer"); });
    frame();
    frame();
    EXPECT_EQ(order, (Names{"clip", "timer", "clip", "timer"}));
}

// After reset, addCallback returns null until start is called; start with no root traces an error
// yet accepts callbacks, but no frame runs a pass for them.
TEST_F(CMainTimerTest, NothingRegistersBeforeStartAndNoRootMeansNoPasses) {
    CMainTimer::reset();
    EXPECT_EQ(CMainTimer::addCallback("early", [] {}), nullptr);
    CMainTimer::start(nullptr);
    EXPECT_TRUE(traced("CMainTimer Error - no root defined"));
    int runs = 0;
    EXPECT_NE(CMainTimer::addCallback("late", [&] { ++runs; }), nullptr);
    frame();
    EXPECT_EQ(runs, 0);
}

// The exception is caught per callback and traced with its name and message, and "c" still runs
// after it.
TEST_F(CMainTimerTest, AThrowingCallbackIsTracedAndTheOthersStillRun) {
    add("a");
    CMainTimer::addCallback("bad", [] { throw std::runtime_error("boom"); });
    add("c");
    EXPECT_EQ(pass(), (Names{"a", "c"}));
    EXPECT_TRUE(traced("CMainTimer: callback bad failed: boom"));
}

// An owner whose per-frame method disposes of it and drops its last reference.
class SelfDisposer : public corecode::CObject {
public:
    // The only strong reference to the owner outside the timer; tick drops it.
    static inline std::shared_ptr<SelfDisposer> holder;
    // Registered with the owner and a member function rather than a lambda, which the freed-owner
    // test relies on to stop calls once the owner is gone.
    void init() override { m_cb = CMainTimer::addCallback("selfDisposer", self<SelfDisposer>(), &SelfDisposer::tick); }
    void tick() {
        ++m_ticks;
        // Retires its own record, then drops the last outside reference; the member writes below
        // stay valid only if the owner outlives this call.
        destructor();
        holder.reset();
        // Still inside the call: the members must remain valid.
        m_payload.assign(64, 'x');
        ++m_ticks;
    }
    void destructor() override {
        if (m_cb) m_cb->destructor();
        m_cb = nullptr;
    }
    CMainTimer::CallbackPtr m_cb;
    std::string m_payload;
    int m_ticks = 0;
};

// Guards a use-after-free: a callback that disposes its own owner during a pass.
TEST_F(CMainTimerTest, ACallbackMayDisposeItsOwnOwnerDuringThePass) {
    // The weak_ptr shows when the owner is really freed.
    SelfDisposer::holder = corecode::create<SelfDisposer>();
    std::weak_ptr<SelfDisposer> watch = SelfDisposer::holder;
    add("after");
    // tick is not logged, so "after" alone shows the pass finished; by then the owner is freed.
    EXPECT_EQ(pass(), (Names{"after"}));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(pass(), (Names{"after"}));
    // The retired record has left the list by the second pass.
    EXPECT_EQ(CMainTimer::callbackNames(), (Names{"after"}));
}

// An owner that is simply dropped without disposing is no longer called, and its record retires.
TEST_F(CMainTimerTest, ACallbackOfAFreedOwnerRetiresItself) {
    // init has registered tick, then the only reference is dropped without a call to destructor.
    auto owner = corecode::create<SelfDisposer>();
    owner.reset();
    // Two passes let the record be found dead and then leave the list.
    pass();
    pass();
    EXPECT_TRUE(CMainTimer::callbackNames().empty());
}

// A screen built ahead of its showing: what it registers runs only once adopted, in the order it
// was made, and what it retired meanwhile never runs.
TEST_F(CMainTimerTest, CallbacksHeldAsideRunOnlyOnceAdoptedInTheirOrder) {
    // While held is set, new callbacks go into it instead of the list; "e" comes after holding
    // stops, so it runs at once.
    add("a");
    std::vector<CMainTimer::CallbackPtr> held;
    CMainTimer::holdNewCallbacks(&held);
    add("b");
    const auto retired = add("c");
    add("d");
    CMainTimer::holdNewCallbacks(nullptr);
    add("e");
    EXPECT_EQ(pass(), (Names{"a", "e"}));
    // "c" is retired while still held, so adopting skips it.
    CMainTimer::removeCallback(retired);
    CMainTimer::adoptCallbacks(held);
    // Adopted callbacks join after the existing ones, in the order they were made.
    EXPECT_EQ(pass(), (Names{"a", "e", "b", "d"}));
}

} // namespace
