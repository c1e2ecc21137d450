/*
 * Checks the shared helper functions against worked cases and logged call orders. The arithmetic
 * cases cover wrapping, easing curves and random numbers drawn from a source the test sets. The
 * object cases cover releasing members and creating a class by its registered name. The display
 * cases walk a tree of clips calling a named method, look up a named child, and test visibility
 * and containment up and down the tree, plus the stage's full-screen state. Test classes append to
 * a vector the test owns, so order can be compared, and the fixture's traces are read back for
 * expected warnings.
 */
#include "engine/CFunctions.h"
#include "engine/CFunctionsb.h"
#include "engine/corecode/CFunctions.h"
#include "engine/reflect/CObject.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Stage.h"
#include "tests/engine/EngineTestEnv.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using CFunctionsTest = EngineTest;

// Reaching the maximum wraps to the minimum: 4 + 1 = 5 gives 0. Stepping below the minimum gives
// maximum − 1: 1 − 1 with minimum 1 gives 4. The case 3 + 3 = 6 comes back as 6.
TEST_F(CFunctionsTest, LoopValWrapsOneStepEachWay) {
    struct Case {
        int value, increment, maximum, minimum, expected;
    };
    const Case cases[] = {
        {4, 1, 5, 0, 0}, {0, -1, 5, 0, 4}, {2, 1, 5, 0, 3}, {1, 1, 5, 1, 2}, {1, -1, 5, 1, 4}, {3, 3, 5, 0, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFunctions::loopVal(c.value, c.increment, c.maximum, c.minimum), c.expected)
            << c.value << " + " << c.increment;
}

TEST_F(CFunctionsTest, EaseValuesFollowTheirPowerAndDirection) {
    struct Case {
        double t;
        const char* type;
        const char* direction;
        double expected;
    };
    // Strong is cubic (0.25³ = 0.015625) and Regular square (0.0625). Out mirrors in: 1 − (1 −
    // 0.25)³ = 0.578125. Inout and outin run each curve over half the time at half the height.
    const Case cases[] = {
        {0.25, "Strong", "in", 0.015625},  {0.25, "Strong", "out", 0.578125}, {0.25, "Regular", "in", 0.0625},
        {0.25, "Weak", "in", 0.125},       {0.25, "Strong", "inout", 0.0625}, // 0.5 * in(0.5)
        {0.75, "Strong", "inout", 0.9375},                                    // 0.5 * out(0.5) + 0.5
        {0.25, "Strong", "outin", 0.4375},                                    // 0.5 * out(0.5)
        {0.75, "Strong", "outin", 0.5625},                                    // 0.5 * in(0.5) + 0.5
        {0.5, "Regular", "inout", 0.5},    {0.3, "Strong", "sideways", 0.3},  // unknown direction: t itself
        {0.3, "Bouncy", "in", 0},                                             // unknown type: 0
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CFunctions::getEaseVal(c.t, c.type, c.direction), c.expected, 1e-12)
            << c.type << " " << c.direction << " " << c.t;
    // The engine's library shares the body.
    EXPECT_EQ(corecode::CFunctions::getEaseVal(0.25), 0.015625);
}

TEST_F(CFunctionsTest, RandomNumbersStayBelowTheMaximum) {
    for (double r : {0.0, 0.34, 0.67, 0.999999}) {
        corecode::UniformRandom::setSource([r] { return r; });
        // getRandNum gives 1 + floor(r × (4 − 1)), so r = 0.67 gives 1 + floor(2.01) = 3. Every r
        // below 1 stays under 4.
        const int n = CFunctions::getRandNum(1, 4);
        EXPECT_EQ(n, 1 + static_cast<int>(std::floor(r * 3))) << r;
    }
    // A source that misbehaves still never yields the maximum.
    corecode::UniformRandom::setSource([] { return 1.0; });
    // A source returning 1.0 would give 4 by that formula; the result comes back as the minimum,
    // 1.
    EXPECT_EQ(CFunctions::getRandNum(1, 4), 1);
}

// A member with a destructor that records the order of release.
class Member : public corecode::CObject {
    CORECODE_REFLECT
public:
    Member(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void destructor() override { m_log->push_back(m_name); }
    std::vector<std::string>* m_log;
    std::string m_name;
};
CORECODE_METHODS(Member, corecode::CObject)

TEST_F(CFunctionsTest, DestroyMembersReleasesObjectsLastDeclaredFirstAndLeavesNumbers) {
    std::vector<std::string> log;
    auto m_pLink = std::make_shared<Member>(&log, "link");
    auto m_pAnim = std::make_shared<Member>(&log, "anim");
    std::string m_szText = "caption";
    std::vector<int> m_aItems{1, 2};
    int m_nCount = 7;
    bool m_bOpen = true;
    std::shared_ptr<Member> m_pNothing;
    // The arguments list link before anim, yet the log shows anim released first. Afterwards
    // object pointers are null and the string and vector are empty. The int and bool keep their
    // values, and the null pointer adds nothing to the log.
    CFunctions::destroyMembers(m_pLink, m_szText, m_nCount, m_pAnim, m_aItems, m_bOpen, m_pNothing);
    EXPECT_EQ(log, (std::vector<std::string>{"anim", "link"}));
    EXPECT_EQ(m_pLink, nullptr);
    EXPECT_EQ(m_pAnim, nullptr);
    EXPECT_TRUE(m_szText.empty());
    EXPECT_TRUE(m_aItems.empty());
    EXPECT_EQ(m_nCount, 7);
    EXPECT_TRUE(m_bOpen);
}

TEST_F(CFunctionsTest, ClassesAreCreatedByTheirRegisteredName) {
    corecode::ClassRegistry::add("CMember_scene", [] {
        // The log is static so the pointer the Member keeps stays valid after the factory returns.
        static std::vector<std::string> log;
        return std::make_shared<Member>(&log, "scene");
    });
    // A factory that returns null stands apart from a name never registered; the test checks each
    // gives nullptr with its own trace.
    corecode::ClassRegistry::add("CBroken_scene", [] { return std::shared_ptr<corecode::IReflect>(); });
    EXPECT_NE(std::dynamic_pointer_cast<Member>(CFunctions::createInstanceByClassName("CMember_scene")), nullptr);
    EXPECT_EQ(CFunctions::createInstanceByClassName("CNowhere_scene"), nullptr);
    EXPECT_TRUE(traced("warning - CreateInstance, class reference is null : CNowhere_scene"));
    EXPECT_EQ(CFunctions::createInstanceByClassName("CBroken_scene"), nullptr);
    EXPECT_TRUE(traced("Could not crate class instance: CBroken_scene"));
}

// A clip that records when its destructor runs and may remove its own children meanwhile.
class RecordingClip : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    RecordingClip(std::vector<std::string>* log, std::string name) : m_log(log) { set_name(std::move(name)); }
    void destructor() {
        m_log->push_back(name());
        // Removing itself from the parent while the walk runs over that parent's children
        // exercises the walk's iteration.
        if (m_leaveParent && parent()) parent()->removeChild(this);
    }
    bool found() {
        m_log->push_back("found " + name());
        return name() == "target";
    }
    std::vector<std::string>* m_log;
    bool m_leaveParent = false;
};
CORECODE_METHODS(RecordingClip, corecode::IReflect, {"destructor", corecode::method(&RecordingClip::destructor)},
                 {"found", corecode::method(&RecordingClip::found)})

TEST_F(CFunctionsTest, CallingDownATreeReachesEachContainerBeforeItsChildren) {
    std::vector<std::string> log;
    auto top = flash::display::create<RecordingClip>(&log, "top");
    auto a = flash::display::create<RecordingClip>(&log, "a");
    auto a1 = flash::display::create<RecordingClip>(&log, "a1");
    auto plain = flash::display::create<flash::display::MovieClip>();
    auto b = flash::display::create<RecordingClip>(&log, "b");
    auto shape = flash::display::create<flash::display::Shape>();
    top->addChild(a);
    a->addChild(a1);
    top->addChild(plain);
    plain->addChild(b);
    top->addChild(shape);
    // A destructor that takes its clip off its parent must not break the walk.
    a->m_leaveParent = true;
    // The log reads top, then a, then a1, then b beneath the plain clip. Each container comes
    // before its children, and a leaving its parent drops neither its own child nor the later
    // siblings.
    CFunctions::CallDestructorOnAll(top.get());
    EXPECT_EQ(log, (std::vector<std::string>{"top", "a", "a1", "b"}));
}

TEST_F(CFunctionsTest, CallingDownATreeWithStopEndsAtATrueResult) {
    std::vector<std::string> log;
    auto top = flash::display::create<RecordingClip>(&log, "target");
    auto child = flash::display::create<RecordingClip>(&log, "child");
    top->addChild(child);
    // With stop set, the first true result ends the walk, so the child is never asked.
    EXPECT_TRUE(corecode::valueToBool(CFunctions::findFunctionAndCall(top.get(), "found", true)));
    EXPECT_EQ(log, (std::vector<std::string>{"found target"}));
    log.clear();
    // Without stop every clip is called, and the result read is false though the top clip returned
    // true.
    EXPECT_FALSE(corecode::valueToBool(CFunctions::findFunctionAndCall(top.get(), "found")));
    EXPECT_EQ(log, (std::vector<std::string>{"found target", "found child"}));
}

TEST_F(CFunctionsTest, NamedChildLookupTracesAMissingChild) {
    auto parent = flash::display::create<flash::display::MovieClip>();
    parent->set_name("door");
    auto clip = flash::display::create<flash::display::MovieClip>();
    clip->set_name("FS_lock");
    auto shape = flash::display::create<flash::display::Shape>();
    shape->set_name("shade");
    parent->addChild(clip);
    parent->addChild(shape);
    EXPECT_EQ(CFunctionsb::getChildAsMovieClip(parent.get(), "FS_lock"), clip);
    // Both library versions return a child found by name when it is a MovieClip.
    EXPECT_EQ(corecode::CFunctions::getChildAsMovieClip(parent.get(), "FS_lock"), clip);
    EXPECT_EQ(CFunctionsb::getChildAsMovieClip(parent.get(), "FS_key"), nullptr);
    EXPECT_TRUE(traced("[object door] does not contain child FS_key"));
    // A child found by name that is not a MovieClip gives nullptr with a different trace from a
    // missing one.
    EXPECT_EQ(CFunctionsb::getChildAsMovieClip(parent.get(), "shade"), nullptr);
    EXPECT_TRUE(traced("[object door] child shade is not a movie clip"));
}

TEST_F(CFunctionsTest, VisibilityAndContainmentLookUpTheTree) {
    auto outer = flash::display::create<flash::display::MovieClip>();
    auto inner = flash::display::create<flash::display::MovieClip>();
    auto leaf = flash::display::create<flash::display::Shape>();
    outer->addChild(inner);
    inner->addChild(leaf);
    EXPECT_TRUE(CFunctions::isVisible(leaf.get()));
    outer->set_visible(false);
    // isVisible looks at ancestors too: hiding outer hides the leaf, whose own flag was never
    // changed.
    EXPECT_FALSE(CFunctions::isVisible(leaf.get()));
    EXPECT_TRUE(CFunctions::contains(outer.get(), leaf.get()));
    // A container counts as containing itself, but containment only runs downward, so inner does
    // not contain outer.
    EXPECT_TRUE(CFunctions::contains(outer.get(), outer.get()));
    EXPECT_FALSE(CFunctions::contains(inner.get(), outer.get()));
}

TEST_F(CFunctionsTest, FullScreenSetsTheStageDisplayState) {
    const auto stage = flash::system::Runtime::instance().stage();
    // True sets the stage to FULL_SCREEN and false back to NORMAL.
    CFunctions::setStageToFullScreen(true);
    EXPECT_EQ(stage->displayState(), flash::display::StageDisplayState::FULL_SCREEN);
    CFunctions::setStageToFullScreen(false);
    EXPECT_EQ(stage->displayState(), flash::display::StageDisplayState::NORMAL);
}

} // namespace
