/*
 * Tests CLink hotspots. makeLink puts a 20 by 20 clip on the scene layer and wraps it in a CLink
 * whose plain callback logs "click". dropLogger builds drop callbacks that log a tag and the item
 * they receive. The fixture's selected value acts as the inventory selection read at each press,
 * so each test chooses between drop callbacks added with addDropCB and the plain callback given at
 * creation or through setCB. Other tests cover the clip's zero alpha, repeated disposal, and
 * callbacks that dispose of the hotspot while its own click is still running.
 */
#include "engine/input/CLink.h"
#include "tests/engine/input/InputTestEnv.h"

#include <utility>

namespace {

using Names = std::vector<std::string>;

class CLinkTest : public InputTest {
protected:
    // A hotspot over (40, 40, 20, 20) whose plain callback logs "click".
    std::shared_ptr<CLink> makeLink() {
        clip = boxOnLayer("scene", "key_link", 40, 40, 20, 20);
        return corecode::create<CLink>(clip, [this] { log.push_back("click"); });
    }
    // A drop callback that logs its tag and the item it was given.
    CDropCB::Func dropLogger(const std::string& tag) {
        // The tag is copied into the closure, so each callback logs its own tag even after the
        // caller's string is gone.
        return [this, tag](const std::string& item) { log.push_back(tag + " " + item); };
    }
    std::shared_ptr<flash::display::MovieClip> clip;
};

TEST_F(CLinkTest, APressRunsTheDropCallbacksOfTheSelectedItemOrElseThePlainCallback) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> drops; // item, tag
        std::optional<std::string> selected;
        Names expected;
        // Whether the press should trace "this is not important". The table expects this trace
        // only when an item is selected and no drop callback matches it.
        bool notImportant;
    };
    // With a matching item, every callback registered for that exact name runs in registration
    // order, and the plain callback does not run. Matching is case-sensitive, so "Key" falls back
    // to the plain callback just as an unknown item does.
    const Case cases[] = {
        {"nothing selected", {{"key", "k1"}}, std::nullopt, {"click"}, false},
        {"a matching item", {{"rope", "r1"}, {"key", "k1"}}, "key", {"k1 key"}, false},
        {"no callback for the item", {{"key", "k1"}}, "screwdriver", {"click"}, true},
        {"no drop callbacks at all", {}, "screwdriver", {"click"}, true},
        {"two callbacks for one item",
         {{"key", "k1"}, {"rope", "r1"}, {"key", "k2"}},
         "key",
         {"k1 key", "k2 key"},
         false},
        {"the name must match exactly", {{"key", "k1"}}, "Key", {"click"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The traces are cleared with the log so that the traced check below sees only this case's
        // output.
        traces.clear();
        const auto link = makeLink();
        for (const auto& [item, tag] : c.drops) link->addDropCB(item, dropLogger(tag));
        selected = c.selected;
        press(50, 50);
        release(50, 50);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(traced("this is not important"), c.notImportant);
        link->destructor();
        CG::layers->cleanLayer("scene");
    }
}

TEST_F(CLinkTest, TheHotspotClipIsInvisibleButStillHit) {
    const auto link = makeLink();
    // The clip has zero alpha, yet the press at (50, 50) still reaches it, so hit testing goes by
    // the drawn rectangle and not by opacity.
    EXPECT_EQ(clip->alpha(), 0);
    press(50, 50);
    EXPECT_EQ(log, (Names{"click"}));
}

TEST_F(CLinkTest, AHotspotWithoutAPlainCallbackIgnoresAPlainPress) {
    clip = boxOnLayer("scene", "key_link", 40, 40, 20, 20);
    // With no plain callback and nothing selected, the "key" drop callback is not a match, so the
    // first press and release log nothing.
    const auto link = corecode::create<CLink>(clip, nullptr);
    link->addDropCB("key", dropLogger("k1"));
    press(50, 50);
    release(50, 50);
    EXPECT_TRUE(log.empty());
    link->setCB([this] { log.push_back("new click"); });
    press(50, 50);
    EXPECT_EQ(log, (Names{"new click"}));
}

TEST_F(CLinkTest, ADisposedHotspotNoLongerAnswers) {
    const auto link = makeLink();
    link->destructor();
    // A second destructor call is expected to do no harm.
    link->destructor();
    press(50, 50);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(CG::mouse->m_aMDownListeners.empty());
}

// Guards a hotspot freed by its own callback while its click is still running.
TEST_F(CLinkTest, ACallbackMayDisposeItsHotspotWhileTheClickRuns) {
    auto link = makeLink();
    // The first "key" callback disposes of the hotspot while "k2" still waits. The expected log
    // shows that "k2" still runs and the plain callback does not.
    link->addDropCB("key", [&](const std::string& item) {
        log.push_back("k1 " + item);
        link->destructor();
        link.reset();
    });
    link->addDropCB("key", dropLogger("k2"));
    link->setCB([&] {
        log.push_back("click");
        link->destructor();
        link.reset();
    });
    selected = "key";
    press(50, 50);
    release(50, 50);
    // The click under way finishes with the callbacks it matched.
    EXPECT_EQ(log, (Names{"k1 key", "k2 key"}));

    log.clear();
    // A fresh hotspot at the same place replaces the disposed one, which keeps this half
    // independent of the first.
    link = makeLink();
    // A capture too big to sit inside the std::function, read after the disposal.
    link->setCB([&, text = std::string(64, 'c')] {
        link->destructor();
        link.reset();
        log.push_back(text.substr(0, 5));
    });
    selected.reset();
    press(50, 50);
    release(50, 50);
    // This second press comes after the disposal, and the log still holds only "ccccc", so the
    // freed hotspot does not answer it.
    press(50, 50);
    EXPECT_EQ(log, (Names{"ccccc"}));
}

} // namespace
