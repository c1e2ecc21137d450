/*
 * Checks CCallback, which names a method on a target and calls it through the reflection table
 * that CORECODE_METHODS registers. The tests cover an unset callback and one whose target is gone,
 * both returning false without a trace. They check that a call clears the callback unless asked
 * not to, and that a stored data array replaces the passed value. They also cover a missing
 * method, which warns and stays set, and a setting made inside the called method, which survives.
 */
#include "engine/CCallback.h"
#include "tests/engine/EngineTestEnv.h"

#include <string>
#include <vector>

namespace {

using CCallbackTest = EngineTest;

// A reflected target whose methods log each call as text. onDone logs its argument's toString, or
// "null" when none arrives.
class Target : public corecode::CObject {
    CORECODE_REFLECT
public:
    bool onDone(std::shared_ptr<corecode::IReflect> who) {
        calls.push_back(who ? who->toString() : "null");
        return true;
    }
    void pair(std::string a, int b) { calls.push_back(a + ":" + std::to_string(b)); }
    std::string toString() const override { return "[object Target]"; }
    std::vector<std::string> calls;
};
// A callback finds only the names listed here. TRANS_gone is not among them, which is what drives
// the warning test.
CORECODE_METHODS(Target, corecode::CObject, {"onDone", corecode::method(&Target::onDone)},
                 {"pair", corecode::method(&Target::pair)})

TEST_F(CCallbackTest, AnUnsetCallbackReturnsFalseWithoutATrace) {
    CCallback cb;
    EXPECT_FALSE(cb.isSet());
    EXPECT_FALSE(cb.Call());
    EXPECT_TRUE(traces.empty());
}

TEST_F(CCallbackTest, ACallFiresOnceByDefaultAndPassesTheParameter) {
    auto target = std::make_shared<Target>();
    auto param = std::make_shared<Target>();
    CCallback cb;
    cb.Set(target, "onDone");
    EXPECT_TRUE(cb.isSet());
    // The default call clears the callback after firing, so the second call finds nothing set and
    // returns false.
    EXPECT_TRUE(cb.Call(corecode::objectValue(param)));
    EXPECT_FALSE(cb.isSet());
    EXPECT_FALSE(cb.Call(corecode::objectValue(param)));
    // The parameter arrives as the second Target object, whose toString gives this text.
    EXPECT_EQ(target->calls, (std::vector<std::string>{"[object Target]"}));
}

TEST_F(CCallbackTest, WithoutTheClearFlagTheCallRepeats) {
    auto target = std::make_shared<Target>();
    CCallback cb;
    cb.Set(target, "onDone");
    // False as the second argument keeps the callback set, so it fires again and returns true each
    // time.
    EXPECT_TRUE(cb.Call({}, false));
    EXPECT_TRUE(cb.Call({}, false));
    EXPECT_TRUE(cb.isSet());
    EXPECT_EQ(target->calls.size(), 2u);
}

TEST_F(CCallbackTest, ADataArrayReplacesTheParameter) {
    auto target = std::make_shared<Target>();
    CCallback cb;
    // The arguments given with Set are what pair receives. The value handed to Call is not passed
    // on.
    cb.Set(target, "pair", corecode::Args{std::string("a"), 2});
    // A method without a result reads as false.
    EXPECT_FALSE(cb.Call(corecode::Value(std::string("ignored"))));
    cb.Set(target, "pair");
    // The 3.0 reaches the int parameter as 3, giving "b:3".
    cb.setDataArray(corecode::Args{std::string("b"), 3.0});
    cb.Call();
    EXPECT_EQ(target->calls, (std::vector<std::string>{"a:2", "b:3"}));
}

TEST_F(CCallbackTest, AMissingMethodWarnsAndStaysSet) {
    auto target = std::make_shared<Target>();
    CCallback cb;
    // Calling a name the target does not register returns false, traces the method and target, and
    // leaves the callback set.
    cb.Set(target, "TRANS_gone");
    EXPECT_FALSE(cb.Call());
    EXPECT_TRUE(cb.isSet());
    EXPECT_TRUE(
        traced("Warning in CCallback, callback function no longer exists in Object : TRANS_gone in [object Target]"));
}

// Guards calls into a disposed owner: the target is held weakly and dropped silently once gone.
TEST_F(CCallbackTest, ACallbackWhoseTargetIsGoneIsDroppedSilently) {
    auto target = std::make_shared<Target>();
    CCallback cb;
    cb.Set(target, "onDone");
    target.reset();
    EXPECT_FALSE(cb.isSet());
    EXPECT_FALSE(cb.Call());
    EXPECT_TRUE(traces.empty());
}

class Chain : public corecode::CObject {
    CORECODE_REFLECT
public:
    // Sets the callback again from inside its own call, to the same object and method.
    void again() {
        ++runs;
        cb.Set(self<Chain>(), "again");
    }
    CCallback cb;
    int runs = 0;
};
CORECODE_METHODS(Chain, corecode::CObject, {"again", corecode::method(&Chain::again)})

// Guards the clear wiping a setting made by the called method itself.
TEST_F(CCallbackTest, ASettingMadeDuringTheCallSurvivesTheClear) {
    auto chain = std::make_shared<Chain>();
    chain->cb.Set(chain, "again");
    // After the call the callback is still set, so the second call runs the method again and runs
    // reaches 2.
    chain->cb.Call();
    EXPECT_TRUE(chain->cb.isSet());
    chain->cb.Call();
    EXPECT_EQ(chain->runs, 2);
}

} // namespace
