/*
 * Tests the update list, which runs Update on each CBaseUpdateObject once per pass through its own
 * main-timer callback, and drops finished objects. The fixture starts the timer, creates the list
 * and points g_log at the test's log. Probe logs its updates, its destruction and completion calls
 * it receives. The tests expect objects made by corecode::create to join the list without an
 * explicit add, and CPause delays to live in the same list.
 */
#include "engine/CObjectUpdateList.h"
#include "engine/CPause.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "tests/engine/EngineTestEnv.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Where the probes below write; each test's own log.
std::vector<std::string>* g_log = nullptr;

class CObjectUpdateListTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = flash::display::create<flash::display::MovieClip>();
        flash::system::Runtime::instance().stage()->addChild(root);
        corecode::CMainTimer::start(root.get());
        CG::updatelist = corecode::create<CObjectUpdateList>();
        // Probe has no access to the fixture, so it writes through this pointer, reset for each
        // test.
        g_log = &log;
    }
    std::shared_ptr<flash::display::MovieClip> root;
    std::vector<std::string> log;
};

// An update object that logs its updates and runs a test's action on each.
class Probe : public CBaseUpdateObject {
    CORECODE_REFLECT
public:
    explicit Probe(std::string name) : m_name(std::move(name)) {}
    void Update() override {
        g_log->push_back("update " + m_name);
        if (onUpdate) onUpdate(*this);
    }
    void destructor() override { g_log->push_back("destroy " + m_name); }
    std::string toString() const override { return m_name; }
    // Called by name through SetCallback; it receives the object that completed, or "null" is
    // logged if none was passed.
    bool completed(std::shared_ptr<corecode::IReflect> who) {
        g_log->push_back("completed " + (who ? who->toString() : "null"));
        return true;
    }
    std::string m_name;
    std::function<void(Probe&)> onUpdate;
};
CORECODE_METHODS(Probe, CBaseUpdateObject, {"completed", corecode::method(&Probe::completed)})

using Log = std::vector<std::string>;

// Creating the list adds exactly one callback, named "UpdateList".
TEST_F(CObjectUpdateListTest, TheListRegistersItsOwnPerFrameCallback) {
    EXPECT_EQ(corecode::CMainTimer::callbackNames(), (Log{"UpdateList"}));
}

// The second OnComplete is ignored: the listener is called once, with the fader, and the fader is
// marked for deletion.
TEST_F(CObjectUpdateListTest, OnCompleteRunsTheCallbackOnceWithTheObject) {
    auto listener = corecode::create<Probe>("listener");
    auto fader = corecode::create<Probe>("fader");
    fader->SetCallback(listener, "completed");
    fader->OnComplete();
    fader->OnComplete();
    EXPECT_EQ(log, (Log{"completed fader"}));
    EXPECT_TRUE(fader->m_bDelete);
}

// The expected log shows completion, then destruction, inside the same pass as the update, leaving
// only the listener.
TEST_F(CObjectUpdateListTest, AnObjectCompletingInItsOwnUpdateIsDestroyedInThatPass) {
    auto listener = corecode::create<Probe>("listener");
    auto fader = corecode::create<Probe>("fader");
    fader->SetCallback(listener, "completed");
    fader->onUpdate = [](Probe& p) { p.OnComplete(); };
    CG::updatelist->UpdateList();
    EXPECT_EQ(log, (Log{"update listener", "update fader", "completed fader", "destroy fader"}));
    EXPECT_EQ(CG::updatelist->objects().size(), 1u);
}

// m_bBlockActions serves here as a once flag so the maker creates only one child; the child joins
// too late for the current pass.
TEST_F(CObjectUpdateListTest, AnObjectCreatedDuringAPassIsFirstUpdatedInTheNext) {
    auto maker = corecode::create<Probe>("maker");
    maker->onUpdate = [](Probe& p) {
        if (p.m_bBlockActions) return;
        p.m_bBlockActions = true;
        corecode::create<Probe>("child");
    };
    CG::updatelist->UpdateList();
    EXPECT_EQ(log, (Log{"update maker"}));
    log.clear();
    CG::updatelist->UpdateList();
    EXPECT_EQ(log, (Log{"update maker", "update child"}));
}

// removeAll marks objects without calling their completion callbacks; each is updated once more,
// then destroyed, and the list ends empty.
TEST_F(CObjectUpdateListTest, RemoveAllMarksWithoutCompletingAndTheObjectsLeaveAfterTheNextPass) {
    auto listener = corecode::create<Probe>("listener");
    auto a = corecode::create<Probe>("a");
    a->SetCallback(listener, "completed");
    CG::updatelist->removeAll();
    CG::updatelist->UpdateList();
    EXPECT_EQ(log, (Log{"update listener", "update a", "destroy listener", "destroy a"}));
    EXPECT_TRUE(CG::updatelist->objects().empty());
}

// Blocking counts an object that blocks and is not marked for deletion, or the list's own flag.
TEST_F(CObjectUpdateListTest, BlockingCountsOnlyUnfinishedObjects) {
    auto a = corecode::create<Probe>("a");
    EXPECT_FALSE(CG::updatelist->CheckForBlockingObjects());
    a->m_bBlockActions = true;
    EXPECT_TRUE(CG::updatelist->CheckForBlockingObjects());
    a->m_bDelete = true;
    EXPECT_FALSE(CG::updatelist->CheckForBlockingObjects());
    CG::updatelist->m_bBlockActions = true;
    EXPECT_TRUE(CG::updatelist->CheckForBlockingObjects());
}

// A 600 ms delay: 599 ms of frames does not fire it, and the next 1 ms does.
TEST_F(CObjectUpdateListTest, ALocationDelayFiresOnceAndLeavesTheListInTheNextPass) {
    int fired = 0;
    std::weak_ptr<CPause> watch = CPause::create(600, [&] { ++fired; });
    EXPECT_EQ(CG::updatelist->objects().size(), 1u);
    frame(599);
    EXPECT_EQ(fired, 0);
    frame(1); // the timer fires before the frame's callbacks; the same pass drops the delay
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(CG::updatelist->objects().empty());
    // The list held the only strong reference, so the delay is freed once it leaves.
    EXPECT_TRUE(watch.expired());
    for (int i = 0; i < 3; ++i) frame(600);
    EXPECT_EQ(fired, 1);
}

// With 50 ms frames the first delay fires at 100; the one it creates fires 200 ms later, at 300.
TEST_F(CObjectUpdateListTest, ADelayCanChainAnotherDelay) {
    std::vector<double> times;
    CPause::create(100, [&] {
        times.push_back(flash::system::Runtime::instance().now());
        CPause::create(200, [&] { times.push_back(flash::system::Runtime::instance().now()); });
    });
    for (int i = 0; i < 10; ++i) frame(50);
    EXPECT_EQ(times, (std::vector<double>{100, 300}));
}

// Both destructor and removeAll cancel a delay, so none of the three callbacks ever runs.
TEST_F(CObjectUpdateListTest, ADelayNeverFiresAfterItsDestructor) {
    int fired = 0;
    auto pause = CPause::create(100, [&] { ++fired; });
    pause->destructor();
    for (int i = 0; i < 5; ++i) frame(100);
    EXPECT_EQ(fired, 0);
    // RemoveAll on running delays: none of their callbacks runs after the next pass.
    auto a = CPause::create(500, [&] { ++fired; });
    auto b = CPause::create(500, [&] { ++fired; });
    CG::updatelist->removeAll();
    frame(10);
    for (int i = 0; i < 5; ++i) frame(500);
    EXPECT_EQ(fired, 0);
}

// The value given at creation is handed to the end callback unchanged.
TEST_F(CObjectUpdateListTest, TheDelayParameterReachesTheEndCallback) {
    std::string got;
    CPause::create(
        10, [&](const corecode::Value& v) { got = std::any_cast<std::string>(v); },
        corecode::Value(std::string("FS_cellarKeyhole")));
    frame(10);
    EXPECT_EQ(got, "FS_cellarKeyhole");
}

} // namespace
