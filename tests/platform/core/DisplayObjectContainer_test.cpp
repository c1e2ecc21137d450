/*
 * Checks the child list of display containers: inserting, reordering and moving children between
 * parents, odd inputs that are ignored with a trace instead of throwing, refusing to add an object
 * to itself or below itself, search by name and containment, and stage events that reach a whole
 * subtree. named() makes a Sprite with a name, and order() joins the child names, so a child order
 * can be compared as one string.
 */
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Stage.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

using namespace flash::display;

namespace {
using quillane::test::TraceCapture;

std::shared_ptr<Sprite> named(const std::string& n) {
    auto s = std::make_shared<Sprite>();
    s->set_name(n);
    return s;
}

// With one-letter names the string lists the children from index 0 upwards.
std::string order(const DisplayObjectContainer& c) {
    std::string s;
    for (const auto& ch : c.children()) s += ch->name();
    return s;
}
} // namespace

TEST(DisplayObjectContainer, AddChildAtInsertsAndReaddingMovesTheChild) {
    auto p = named("p");
    auto a = named("a"), b = named("b"), c = named("c");
    p->addChild(a);
    p->addChild(b);
    // Index 0 is the bottom, so b and a shift up and give "cab".
    p->addChildAt(c, 0);
    EXPECT_EQ(order(*p), "cab");
    p->addChild(c); // already a child: moves it to the top
    EXPECT_EQ(order(*p), "abc");
    // On "abc", a goes to index 2 and the others close up, giving "bca"; swapping b and a then
    // gives "acb".
    p->setChildIndex(a, 2);
    EXPECT_EQ(order(*p), "bca");
    p->swapChildren(b.get(), a.get());
    EXPECT_EQ(order(*p), "acb");
}

TEST(DisplayObjectContainer, AddingAChildOfAnotherParentMovesIt) {
    auto p1 = named("p1"), p2 = named("p2"), a = named("a");
    p1->addChild(a);
    // Adding to p2 first detaches a from p1.
    p2->addChild(a);
    EXPECT_EQ(p1->numChildren(), 0);
    EXPECT_EQ(a->parent(), p2.get());
}

TEST(DisplayObjectContainer, OddCasesAreHandledWithoutThrowing) {
    TraceCapture traces;
    auto p = named("p"), a = named("a"), stranger = named("s");
    p->addChild(a);
    // Removing an object that is not a child does nothing, and never detaches it from its real parent.
    auto other = named("o");
    other->addChild(stranger);
    EXPECT_EQ(p->removeChild(stranger), nullptr);
    EXPECT_EQ(stranger->parent(), other.get());
    EXPECT_EQ(p->getChildIndex(stranger), -1);
    EXPECT_EQ(p->getChildIndex(nullptr), -1);
    EXPECT_EQ(p->getChildAt(5), nullptr);
    EXPECT_EQ(p->getChildAt(-1), nullptr);
    EXPECT_EQ(p->removeChildAt(3), nullptr);
    EXPECT_EQ(p->addChild(nullptr), nullptr);
    EXPECT_EQ(p->getChildByName("missing"), nullptr);
    // Out-of-range insert positions are clamped.
    auto b = named("b");
    // 99 is clamped to the end, just after a.
    p->addChildAt(b, 99);
    EXPECT_EQ(order(*p), "ab");
    // At least one of the odd calls above is traced.
    EXPECT_FALSE(traces.lines().empty());
}

TEST(DisplayObjectContainer, RefusesToAddItselfOrAnAncestor) {
    TraceCapture traces;
    auto root = named("r"), mid = named("m"), leaf = named("l");
    root->addChild(mid);
    mid->addChild(leaf);
    // Adding root under its own grandchild would make a cycle, so nothing changes.
    EXPECT_EQ(leaf->addChild(root), nullptr);
    EXPECT_EQ(mid->addChild(mid), nullptr);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(leaf->numChildren(), 0);
    // One trace per refusal, and the first names the descendant problem.
    EXPECT_EQ(traces.lines().size(), 2u);
    EXPECT_NE(traces.lines()[0].find("descendant"), std::string::npos);
}

TEST(DisplayObjectContainer, ContainsGetChildByNameAndRemoveChildren) {
    auto root = named("r"), a = named("x"), b = named("x"), deep = named("d");
    root->addChild(a);
    root->addChild(b);
    b->addChild(deep);
    EXPECT_TRUE(root->contains(deep));
    // contains is true for the container itself.
    EXPECT_TRUE(root->contains(root.get()));
    EXPECT_FALSE(a->contains(deep));
    // The search follows child order, so a, added first, is found.
    EXPECT_EQ(root->getChildByName("x"), a); // the first of two equal names
    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    // removeChildren detaches only direct children; deep stays under b.
    EXPECT_EQ(deep->parent(), b.get());
}

TEST(DisplayObjectContainer, StageEventsReachTheWholeSubtreeParentsFirst) {
    auto stage = std::make_shared<Stage>();
    auto a = named("a"), b = named("b");
    a->addChild(b);
    std::string log;
    for (auto* o : {a.get(), b.get()}) {
        o->addEventListener("addedToStage", [&log, o](flash::events::Event&) { log += "+" + o->name(); });
        o->addEventListener("removedFromStage", [&log, o](flash::events::Event&) {
            // Still on the stage while the event runs.
            log += (o->stage() ? "-" : "?") + o->name();
        });
    }
    stage->addChild(a);
    EXPECT_EQ(a->stage(), stage.get());
    stage->removeChild(a);
    // Added events run parent first, and so do removed events, each object still on the stage when
    // its removal runs ("-", not "?").
    EXPECT_EQ(log, "+a+b-a-b");
    EXPECT_EQ(b->stage(), nullptr);
}

TEST(DisplayObjectContainer, AListenerRemovingTheChildDuringItsStageEventIsSafe) {
    auto stage = std::make_shared<Stage>();
    auto a = named("a"), b = named("b");
    a->addChild(b);
    // This runs before b's turn, so the walk must check that b is still in the tree before sending
    // it the event.
    a->addEventListener("addedToStage", [&](flash::events::Event&) { a->removeChild(b); });
    int bAdded = 0;
    b->addEventListener("addedToStage", [&](flash::events::Event&) { ++bAdded; });
    stage->addChild(a);
    EXPECT_EQ(bAdded, 0); // b left the stage before its turn
    EXPECT_EQ(a->numChildren(), 0);
}
