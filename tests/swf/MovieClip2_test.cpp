// The timeline clip replays its sprite's tags frame by frame and keeps one object per occupied depth.
#include "SwfTestFiles.h"

#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/timeline/MovieClip2.h"

#include "platform/flash/filters/Filters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using flash::system::Runtime;
using swfnew::dictionaryObjects::movieClipDef::CMovieClipDef;
using swfnew::movieclip2::MovieClip2;
using swfwriter::PlaceObject;
using swfwriter::TagStream;

namespace {

constexpr int kLeaf = 1;    // an empty one-frame sprite
constexpr int kSpinner = 2; // a three-frame sprite with nothing in it

// An Add: no move flag, a character, an identity matrix and a name, for a depth that should be
// empty.
PlaceObject add(int depth, int character, const std::string& name) {
    return {.depth = depth, .characterId = character, .matrix = swfwriter::Matrix{}, .name = name};
}
// A Modify: the move flag and no character; the matrix offset is in twips, 20 per pixel, so
// moveTo(2, 100) stores tx 2000 and x() later reads 100.
PlaceObject moveTo(int depth, int xPixels) {
    return {.depth = depth, .move = true, .matrix = swfwriter::Matrix{.tx = xPixels * 20}};
}

class MovieClip2Timeline : public ::testing::Test {
protected:
    // The runtime is a shared singleton, so it is reset around each test; every trace line is
    // collected so tests can assert on it, and several expect it empty.
    void SetUp() override {
        Runtime::instance().reset();
        flash::utils::setTraceSink([this](const std::string& l) { traces.push_back(l); });
    }
    void TearDown() override {
        // The sink captures this, so it is cleared before the fixture and its traces vector go
        // away.
        flash::utils::setTraceSink(nullptr);
        Runtime::instance().reset();
    }

    // Loads a library holding the leaf and spinner sprites plus `main` as sprite 10.
    std::shared_ptr<MovieClip2> clipOf(const TagStream& main, int frames) {
        // The leaf has one frame and the spinner three, matching the counts given to defineSprite;
        // sprite 10 gets the caller's count, which may exceed the frames its tags store.
        TagStream leaf, spinner, root;
        leaf.showFrame().end();
        spinner.showFrame().showFrame().showFrame().end();
        root.defineSprite(kLeaf, 1, leaf).defineSprite(kSpinner, 3, spinner).defineSprite(10, frames, main);
        EXPECT_EQ(swftest::load(swf, swftest::Backend::Memory, swftest::fileWith(root)), "");
        // Looked up by id, since sprite 10 is not exported; the clip is made from its definition.
        auto def = std::dynamic_pointer_cast<const CMovieClipDef>(swf.getObjectFromDictionaryByID(10));
        return MovieClip2::create(def);
    }

    static std::string names(const MovieClip2& c) {
        std::string s;
        // Child names in display-list order, comma separated; empty when there are no children.
        for (const auto& ch : c.children()) s += (s.empty() ? "" : ",") + ch->name();
        return s;
    }

    void frames(int n) {
        // Runs n runtime frames; the tests that use it first add their clip to the stage.
        for (int i = 0; i < n; ++i) Runtime::instance().runFrame();
    }

    swfnew::CSwf swf;
    std::vector<std::string> traces;
};

// Five frames: a at 1, b at 2, a removed at 3 ("three"), b moved at 4, label "five" at 5.
TagStream fiveFrames() {
    TagStream t;
    t.placeObject2(add(1, kLeaf, "a")).showFrame();
    t.placeObject2(add(2, kLeaf, "b")).showFrame();
    // The label and the removal belong to the same frame, 3.
    t.frameLabel("three").removeObject2(1).showFrame();
    t.placeObject2(moveTo(2, 100)).showFrame();
    t.frameLabel("five").showFrame().end();
    return t;
}

} // namespace

TEST_F(MovieClip2Timeline, GotoRequestsFollowTheFrameTable) {
    auto clip = clipOf(fiveFrames(), 5);
    struct Step {
        std::function<void()> op;
        int frame;
        std::string children;
        bool stopped;
    };
    // The steps run in order on one clip, each starting from where the previous left it; the first
    // checks the state straight after creation: frame 1, playing.
    const Step steps[] = {
        {[] {}, 1, "a", false},
        {[&] { clip->gotoAndStop(3); }, 3, "b", true},
        {[&] { clip->gotoAndPlay(2); }, 2, "a,b", false}, // backward: replayed from frame 1
        {[&] { clip->gotoAndStop(2); }, 2, "a,b", true},  // the same frame again
        {[&] { clip->gotoAndStop("five"); }, 5, "b", true},
        {[&] { clip->gotoAndPlay("nope"); }, 5, "b", true}, // unknown label: nothing, still stopped
        {[&] { clip->gotoAndPlay(0); }, 5, "b", true},
        {[&] {
             // Playing again first shows that a negative frame still stops the clip, though it
             // does not move it.
             clip->play();
             clip->gotoAndStop(-1);
         },
         5, "b", true},                                // stops without moving
        {[&] { clip->gotoAndStop(6); }, 1, "a", true}, // past the end is frame 1
        {[&] { clip->nextFrame(); }, 2, "a,b", true},  // works while stopped
    };
    int i = 0;
    for (const auto& s : steps) {
        s.op();
        EXPECT_EQ(clip->currentFrame(), s.frame) << "step " << i;
        EXPECT_EQ(names(*clip), s.children) << "step " << i;
        EXPECT_EQ(clip->stopped(), s.stopped) << "step " << i;
        ++i;
    }
    // None of the requests, even the invalid ones, traces anything.
    EXPECT_TRUE(traces.empty());
}

TEST_F(MovieClip2Timeline, TheCurrentLabelIsThatOfTheExactFrame) {
    auto clip = clipOf(fiveFrames(), 5);
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->currentFrameLabel(), "three");
    clip->gotoAndStop(4);
    // Frame 4 carries no label of its own, while currentLabel falls back to the last label at or
    // before it.
    EXPECT_EQ(clip->currentFrameLabel(), std::nullopt);
    EXPECT_EQ(clip->currentLabel(), "three");
    ASSERT_TRUE(clip->currentLabels());
    // The two labels are three and five.
    EXPECT_EQ(clip->currentLabels()->size(), 2u);
}

TEST_F(MovieClip2Timeline, ABackwardJumpCarriesOverObjectsWithTheSameDepthAndCharacter) {
    auto clip = clipOf(fiveFrames(), 5);
    clip->gotoAndStop(3);
    auto b = clip->getChildByName("b");
    // Backward: the timeline is replayed from frame 1; depth 2 holds the same character at both
    // frames, so b is reused.
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("b"), b);
    // Index 1 because a, removed at frame 3, is placed again at depth 1 below b.
    EXPECT_EQ(clip->getChildIndex(b), 1);
    // Frame 4 moved b; going back to 2 replays its add and puts it back.
    clip->gotoAndStop(4);
    EXPECT_EQ(b->x(), 100);
    clip->gotoAndStop(2);
    // The Add at frame 2 carries an identity matrix, so the replay puts x back at 0.
    EXPECT_EQ(b->x(), 0);
}

TEST_F(MovieClip2Timeline, AChildPlacedByCodeKeepsItsPositionThroughLoopBacks) {
    TagStream t;
    t.placeObject2(add(1, kLeaf, "a")).showFrame();
    t.placeObject2(moveTo(1, 50)).showFrame().end();
    auto clip = clipOf(t, 2);
    Runtime::instance().stage()->addChild(clip);
    auto a = clip->getChildByName("a");
    // set_x, unlike a raw set_matrix (see the rebuild cases at the end), keeps the Modify at frame
    // 2 from moving a back to 50.
    a->set_x(7);
    // Five frames on a two-frame timeline loop back twice and play frame 2 three times.
    frames(5);
    EXPECT_EQ(clip->getChildByName("a"), a);
    EXPECT_EQ(a->x(), 7);
}

TEST_F(MovieClip2Timeline, LoopBacksResetTimelineChildrenButNotChildrenAddedByCode) {
    TagStream t;
    t.placeObject2(add(1, kLeaf, "a")).showFrame().showFrame().end();
    auto clip = clipOf(t, 2);
    auto mine = std::make_shared<flash::display::Sprite>();
    mine->set_name("mine");
    mine->set_blendMode(flash::display::BlendMode::ADD);
    clip->addChild(mine);
    auto a = clip->getChildByName("a");
    // Game code changes the timeline child, whose tag carries no blend mode.
    a->set_blendMode(flash::display::BlendMode::MULTIPLY);
    clip->nextFrame();
    clip->nextFrame(); // loops back to 1
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(names(*clip), "a,mine"); // the timeline child gets its placed name back
    // The loop-back reset puts the timeline child back to NORMAL, while the child added by code
    // keeps ADD.
    EXPECT_EQ(a->blendMode(), flash::display::BlendMode::NORMAL);
    EXPECT_EQ(mine->blendMode(), flash::display::BlendMode::ADD);
}

TEST_F(MovieClip2Timeline, AReplaceWithTheSameCharacterMakesANewObject) {
    TagStream t;
    t.placeObject2(add(1, kLeaf, "a")).showFrame();
    // Move flag and a character on an occupied depth: a Replace, here with the same character as
    // before.
    t.placeObject2({.depth = 1, .move = true, .characterId = kLeaf}).showFrame().end();
    auto clip = clipOf(t, 2);
    auto first = clip->getChildByName("a");
    clip->nextFrame();
    auto second = clip->getChildByName("a"); // the merged placement keeps the name
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // The new object took the old one's place; depth 1 still holds one child.
    EXPECT_EQ(clip->numChildren(), 1);
}

TEST_F(MovieClip2Timeline, AnAddOnAnOccupiedDepthSkipsTheRestOfThatFrameOnly) {
    TagStream t;
    t.placeObject2(add(1, kLeaf, "a")).showFrame();
    // Depth 1 is taken, so this Add fails, and the Add at depth 3 in the same frame is skipped
    // with it.
    t.placeObject2(add(1, kLeaf, "dup")).placeObject2(add(3, kLeaf, "skipped")).showFrame();
    t.placeObject2(add(4, kLeaf, "later")).showFrame().end();
    auto clip = clipOf(t, 3);
    clip->nextFrame();
    EXPECT_EQ(names(*clip), "a");
    // One trace for the failed Add; the skipped one at depth 3 is not traced.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("SWF runtime error! - PlaceObject Add has existing depth ID! 1"), std::string::npos);
    clip->nextFrame();
    // Frame 3 is played normally: only its own Add, at depth 4, is new.
    EXPECT_EQ(names(*clip), "a,later");
}

TEST_F(MovieClip2Timeline, InconsistentModifyReplaceAndRemoveAreTraced) {
    TagStream t;
    // Depths 5, 6 and 7 are never filled, so the Modify, Replace and Remove each find nothing.
    t.placeObject2(moveTo(5, 1)).showFrame();
    t.placeObject2({.depth = 6, .move = true, .characterId = kLeaf}).showFrame();
    t.removeObject2(7).showFrame().end();
    auto clip = clipOf(t, 3);
    // Frame 1 ran when the clip was made; these two calls play frames 2 and 3, giving one trace
    // each in that order.
    clip->nextFrame();
    clip->nextFrame();
    const std::string expected[] = {"PlaceObject Update could not find tag! 5",
                                    "PlaceObject Replace could not find tag! 6",
                                    "RemoveObject could not find tag at depth 7"};
    ASSERT_EQ(traces.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(traces[i].find(expected[i]), std::string::npos) << traces[i];
}

TEST_F(MovieClip2Timeline, RemovedNestedClipsAreDestroyed) {
    TagStream t;
    t.placeObject2(add(1, kSpinner, "s")).showFrame().removeObject2(1).showFrame().end();
    auto clip = clipOf(t, 2);
    auto spinner = std::dynamic_pointer_cast<MovieClip2>(clip->getChildByName("s"));
    ASSERT_TRUE(spinner);
    clip->nextFrame();
    // Removing depth 1 at frame 2 destroys the nested clip, not only detaching it.
    EXPECT_TRUE(spinner->destroyed());
    EXPECT_EQ(clip->numChildren(), 0);
    spinner->nextFrame(); // frame requests on a destroyed clip do nothing
    EXPECT_EQ(spinner->currentFrame(), 1);
}

TEST_F(MovieClip2Timeline, NewObjectsGoAboveTheNearestLowerDepth) {
    TagStream t;
    // Frame 1 fills depths 2 and 7; frame 2 adds 5 and 1, after a child was added by code at the
    // top.
    t.placeObject2(add(2, kLeaf, "two")).placeObject2(add(7, kLeaf, "seven")).showFrame();
    t.placeObject2(add(5, kLeaf, "five")).placeObject2(add(1, kLeaf, "one")).showFrame().end();
    auto clip = clipOf(t, 2);
    auto mine = std::make_shared<flash::display::Sprite>();
    mine->set_name("mine");
    clip->addChild(mine);
    clip->nextFrame();
    // Depth 5 goes above depth 2, its nearest lower depth; depth 1 has none lower and goes to the
    // bottom; the code child stays on top.
    EXPECT_EQ(names(*clip), "one,two,five,seven,mine");
}

TEST_F(MovieClip2Timeline, FramesCountedButNotStoredPlayAsEmptyFrames) {
    TagStream t;
    t.placeObject2(add(1, kLeaf, "a")).showFrame().showFrame().end();
    auto clip = clipOf(t, 4); // the header counts four frames, two are stored
    Runtime::instance().stage()->addChild(clip);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        seen.push_back(clip->currentFrame());
    }
    // From frame 1 each runtime frame advances by one up to the header count of 4, then wraps to
    // 1; frames 3 and 4 have no tags, so a stays.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 1, 2}));
    EXPECT_EQ(names(*clip), "a");
}

TEST_F(MovieClip2Timeline, NestedClipsAdvanceOncePerFrameAndNewClipsWaitForTheNextFrame) {
    TagStream t;
    t.placeObject2(add(1, kSpinner, "s")).showFrame().end();
    auto clip = clipOf(t, 1);
    Runtime::instance().stage()->addChild(clip);
    auto spinner = std::dynamic_pointer_cast<MovieClip2>(clip->getChildByName("s"));
    std::shared_ptr<MovieClip2> late;
    // A clip made during the enter-frame pass is not advanced in that pass.
    clip->addEventListener("enterFrame", [&](flash::events::Event&) {
        // Only one late clip is made, on the first pass.
        if (late) return;
        // Made from the spinner's own definition, so it has three frames too.
        late = MovieClip2::create(spinner->getLinkedMovieClipDef());
        clip->addChild(late);
    });
    frames(1);
    EXPECT_EQ(spinner->currentFrame(), 2);
    // The spinner advanced from 1 to 2 in that pass; the late clip, made during it, still shows
    // frame 1.
    EXPECT_EQ(late->currentFrame(), 1);
    frames(1);
    EXPECT_EQ(spinner->currentFrame(), 3);
    // From then on both advance once per frame.
    EXPECT_EQ(late->currentFrame(), 2);
}

TEST_F(MovieClip2Timeline, ADestroyedClipStopsItsTimelineChildren) {
    TagStream t;
    t.placeObject2(add(1, kSpinner, "s")).showFrame().end();
    auto clip = clipOf(t, 1);
    Runtime::instance().stage()->addChild(clip);
    auto spinner = std::dynamic_pointer_cast<MovieClip2>(clip->getChildByName("s"));
    // Destroys the clip by code while it is still on the stage.
    clip->destructor();
    frames(3);
    EXPECT_TRUE(spinner->destroyed());
    // Three runtime frames later the destroyed spinner is still at frame 1.
    EXPECT_EQ(spinner->currentFrame(), 1);
    EXPECT_EQ(clip->numChildren(), 1); // children stay where they are
}

namespace {

// Five frames at depth 1: an Add carrying every field, then Modify tags carrying one kind of field each.
TagStream oneFieldPerFrame() {
    TagStream t;
    // The Add sets an identity colour transform (256 is a multiplier of 1 in these tags' 8.8 fixed
    // point) and blend mode 1, which the tests below read back as NORMAL.
    t.placeObject3({.depth = 1,
                    .characterId = kLeaf,
                    .matrix = swfwriter::Matrix{},
                    .cxform = swfwriter::Cxform{.mult = std::array{256, 256, 256, 256}},
                    .name = "a",
                    .filters = std::vector<swfwriter::FilterRecord>{},
                    .blendMode = 1})
        .showFrame();
    t.placeObject2(moveTo(1, 10)).showFrame();
    // A multiplier of 128 on alpha halves it, read back as 0.5.
    t.placeObject2({.depth = 1, .move = true, .cxform = swfwriter::Cxform{.mult = std::array{256, 256, 256, 128}}})
        .showFrame();
    t.placeObject2({.depth = 1, .move = true, .name = "renamed"}).showFrame();
    // Blend mode 8 reads back as ADD and the blur record as a blur filter.
    t.placeObject3(
         {.depth = 1, .move = true, .filters = std::vector{swfwriter::FilterRecord::blur(2, 2, 1)}, .blendMode = 8})
        .showFrame()
        .end();
    return t;
}

std::string filterKinds(const flash::display::DisplayObject& o) {
    std::string s;
    // One token per filter, so an empty list gives an empty string.
    for (const auto& f : o.filtersView()) s += f->kind() == flash::filters::FilterKind::Blur ? "blur;" : "other;";
    return s;
}

} // namespace

// Regression: the whole merged placement was applied to existing objects at every frame build, so what
// game code set on a timeline child was undone by the next frame's Modify tags and by a rebuild.
TEST_F(MovieClip2Timeline, AModifyTagChangesOnlyTheFieldsItCarriesOnAnExistingObject) {
    using flash::display::DisplayObject;
    // field names the case; set writes the game value, get reads it back as text; carryingFrame is
    // the first frame whose Modify carries that field, tagValue what it writes there.
    struct Case {
        const char* field;
        std::function<void(DisplayObject&)> set;
        std::function<std::string(const DisplayObject&)> get;
        std::string gameValue;
        int carryingFrame;
        std::string tagValue;
    };
    const Case cases[] = {
        {"alpha", [](DisplayObject& o) { o.set_alpha(0.25); },
         [](const DisplayObject& o) { return std::to_string(o.alpha()); }, std::to_string(0.25), 3,
         std::to_string(0.5)},
        {"colour",
         [](DisplayObject& o) {
             o.set_colorTransform({1, 1, 1, 1, 40});
         },
         [](const DisplayObject& o) { return std::to_string(o.colorTransform().redOffset); }, std::to_string(40.0), 3,
         std::to_string(0.0)},
        {"name", [](DisplayObject& o) { o.set_name("mine"); }, [](const DisplayObject& o) { return o.name(); }, "mine",
         4, "renamed"},
        {"blend mode", [](DisplayObject& o) { o.set_blendMode(flash::display::BlendMode::MULTIPLY); },
         [](const DisplayObject& o) { return std::to_string(static_cast<int>(o.blendMode())); },
         std::to_string(static_cast<int>(flash::display::BlendMode::MULTIPLY)), 5,
         std::to_string(static_cast<int>(flash::display::BlendMode::ADD))},
        {"filters", [](DisplayObject& o) { o.set_filters({std::make_shared<flash::filters::GlowFilter>()}); },
         filterKinds, "other;", 5, "blur;"},
    };
    for (const auto& c : cases) {
        // A fresh clip for each field; the game value is set at frame 1 on the object made by the
        // Add.
        auto clip = clipOf(oneFieldPerFrame(), 5);
        auto a = clip->getChildAt(0);
        c.set(*a);
        for (int frame = 2; frame <= c.carryingFrame; ++frame) {
            clip->nextFrame();
            ASSERT_EQ(clip->getChildAt(0), a) << c.field;
            // Up to the carrying frame the game's value survives the Modify tags that lack the
            // field; at that frame the tag's value replaces it.
            EXPECT_EQ(c.get(*a), frame < c.carryingFrame ? c.gameValue : c.tagValue) << c.field << " frame " << frame;
            if (frame == 2) {
                clip->gotoAndStop(2); // a rebuild applies frame 2's Modify again: a matrix only
                EXPECT_EQ(c.get(*a), c.gameValue) << c.field << " after a rebuild";
                // x is 10 from frame 2's Modify, both before and after the rebuild.
                EXPECT_EQ(a->x(), 10) << c.field;
            }
        }
    }
    EXPECT_TRUE(traces.empty());
}

TEST_F(MovieClip2Timeline, ANewObjectForADepthGetsTheWholeMergedPlacement) {
    auto clip = clipOf(oneFieldPerFrame(), 5);
    // Going forward to 5 applies the ADD blend mode of frame 5.
    clip->gotoAndStop(5);
    auto a = clip->getChildAt(0);
    a->set_name("mine");
    clip->gotoAndStop(4); // backward: replayed from frame 1, the object carried over and reset
    EXPECT_EQ(clip->getChildAt(0), a);
    EXPECT_EQ(a->name(), "renamed");
    EXPECT_EQ(a->x(), 10);
    EXPECT_DOUBLE_EQ(a->alpha(), 0.5);
    // Frame 5's ADD is not part of the merged placement of frames 1 to 4, so the object is set
    // back to frame 1's blend mode.
    EXPECT_EQ(a->blendMode(), flash::display::BlendMode::NORMAL);
    // A clip that starts at frame 4 makes its object there with every field of frames 1 to 4.
    auto late = clipOf(oneFieldPerFrame(), 5);
    late->gotoAndStop(4);
    EXPECT_EQ(late->getChildAt(0)->name(), "renamed");
    EXPECT_DOUBLE_EQ(late->getChildAt(0)->alpha(), 0.5);
}

// Regression: destroying a clip destroyed every clip its timeline had made, also those game code had
// moved elsewhere (the journal moves page art between containers).
TEST_F(MovieClip2Timeline, ADestroyedClipLeavesTheClipsGameCodeMovedAwayRunning) {
    TagStream t;
    t.placeObject2(add(1, kSpinner, "kept")).placeObject2(add(2, kSpinner, "moved")).showFrame().end();
    auto clip = clipOf(t, 1);
    auto kept = std::dynamic_pointer_cast<MovieClip2>(clip->getChildByName("kept"));
    auto moved = std::dynamic_pointer_cast<MovieClip2>(clip->getChildByName("moved"));
    ASSERT_TRUE(kept && moved);
    auto page = std::make_shared<flash::display::Sprite>();
    Runtime::instance().stage()->addChild(page);
    // Reparenting moves the spinner out of clip into a sprite on the stage.
    page->addChild(moved);
    clip->destructor();
    EXPECT_TRUE(kept->destroyed());
    // Only the clip still under the destroyed parent is destroyed.
    EXPECT_FALSE(moved->destroyed());
    frames(1);
    // The moved clip keeps advancing, from 1 to 2.
    EXPECT_EQ(moved->currentFrame(), 2);
}

TEST_F(MovieClip2Timeline, LoopBacksRebuildsAndUnknownCharactersBehaveAsDocumented) {
    using flash::display::DisplayObject;
    TagStream loop;
    // tx 200 twips is 10 pixels, the x the rebuild cases expect; the colour transform carries only
    // zero offsets.
    loop.placeObject2({.depth = 1,
                       .characterId = kLeaf,
                       .matrix = swfwriter::Matrix{.tx = 200},
                       .cxform = swfwriter::Cxform{.add = std::array{0, 0, 0, 0}},
                       .name = "a"})
        .placeObject2(add(2, kLeaf, "b"))
        .placeObject2({.depth = 3, .characterId = 99})
        .placeObject2({.depth = 4, .characterId = 99})
        .showFrame()
        .showFrame()
        .end();
    // Each case changes the named child by code, runs a loop-back or a rebuild, then checks which
    // changes survived.
    struct Case {
        const char* name;
        const char* child; // "a" carries a colour transform, "b" none
        std::function<void(DisplayObject&)> set;
        std::function<void(MovieClip2&)> act;
        std::function<void(const DisplayObject&)> check;
    };
    // Two steps from frame 1 of the two-frame timeline land on frame 1 again.
    const auto loopBack = [](MovieClip2& c) {
        c.nextFrame();
        c.nextFrame();
    };
    // Going to the current frame rebuilds it without moving.
    const auto rebuild = [](MovieClip2& c) { c.gotoAndStop(c.currentFrame()); };
    const Case cases[] = {
        // The tag carries no colour transform at frame 2; the loop-back reset clears a tint at alpha 1 ...
        {"loop-back resets a tint when alpha is exactly 1", "b",
         [](DisplayObject& o) {
             // A red offset of 40 at alpha 1.
             o.set_colorTransform({1, 1, 1, 1, 40});
         },
         loopBack, [](const DisplayObject& o) { EXPECT_EQ(o.colorTransform().redOffset, 0); }},
        // ... and keeps the whole colour transform of a faded child.
        {"loop-back keeps the colour of a faded child", "b",
         [](DisplayObject& o) {
             // The same tint with an alpha multiplier of 0.5, which the check reads back as alpha
             // 0.5.
             o.set_colorTransform({1, 1, 1, 0.5, 40});
         },
         loopBack,
         [](const DisplayObject& o) {
             EXPECT_EQ(o.colorTransform().redOffset, 40);
             EXPECT_EQ(o.alpha(), 0.5);
         }},
        {"loop-back clears filters", "b",
         [](DisplayObject& o) { o.set_filters({std::make_shared<flash::filters::GlowFilter>()}); }, loopBack,
         [](const DisplayObject& o) { EXPECT_TRUE(o.filtersView().empty()); }},
        {"a rebuild puts back a matrix written without the scripted flag", "a",
         [](DisplayObject& o) {
             // A raw matrix write moving x to 99.
             o.set_matrix({1, 0, 0, 1, 99, 0});
         },
         rebuild, [](const DisplayObject& o) { EXPECT_EQ(o.x(), 10); }},
        {"a rebuild leaves a scripted matrix", "a", [](DisplayObject& o) { o.set_x(99); }, rebuild,
         [](const DisplayObject& o) { EXPECT_EQ(o.x(), 99); }},
        {"a rebuild applies the colour and name of the tag again", "a",
         [](DisplayObject& o) {
             o.set_alpha(0.3);
             o.set_name("mine");
         },
         rebuild,
         [](const DisplayObject& o) {
             // The tag for a carries a colour transform and a name, so both are applied again on a
             // rebuild.
             EXPECT_EQ(o.alpha(), 1);
             EXPECT_EQ(o.name(), "a");
         }},
    };
    for (const auto& c : cases) {
        // Traces are cleared per case so the count below covers only this case's builds.
        traces.clear();
        auto clip = clipOf(loop, 2);
        auto a = clip->getChildByName(c.child);
        ASSERT_TRUE(a) << c.name;
        c.set(*a);
        c.act(*clip);
        // The same object is kept through the loop-back or rebuild.
        EXPECT_EQ(clip->getChildByName(c.child), a) << c.name;
        SCOPED_TRACE(c.name);
        c.check(*a);
        // Regression: the unknown character was traced again at every build; now once per depth and character.
        loopBack(*clip);
        // After the creation, the case's action, another loop-back and a rebuild, depths 3 and 4
        // have each traced once.
        rebuild(*clip);
        EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                                [](const std::string& l) {
                                    return l.find("*** Trying to add something but dont know what it is...") !=
                                           std::string::npos;
                                }),
                  2)
            << c.name;
    }
}
