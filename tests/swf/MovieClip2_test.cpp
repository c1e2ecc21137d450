// The timeline clip replays its sprite's tags frame by frame and keeps one object per occupied depth.
#include "SwfTestFiles.h"

#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/timeline/MovieClip2.h"

#include <gtest/gtest.h>

using flash::system::Runtime;
using swfnew::dictionaryObjects::movieClipDef::CMovieClipDef;
using swfnew::movieclip2::MovieClip2;
using swfwriter::PlaceObject;
using swfwriter::TagStream;

namespace {

constexpr int kLeaf = 1;    // an empty one-frame sprite
constexpr int kSpinner = 2; // a three-frame sprite with nothing in it

PlaceObject add(int depth, int character, const std::string& name) {
    return {.depth = depth, .characterId = character, .matrix = swfwriter::Matrix{}, .name = name};
}
PlaceObject moveTo(int depth, int xPixels) {
    return {.depth = depth, .move = true, .matrix = swfwriter::Matrix{.tx = xPixels * 20}};
}

class MovieClip2Timeline : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::instance().reset();
        flash::utils::setTraceSink([this](const std::string& l) { traces.push_back(l); });
    }
    void TearDown() override {
        flash::utils::setTraceSink(nullptr);
        Runtime::instance().reset();
    }

    // Loads a library holding the leaf and spinner sprites plus `main` as sprite 10.
    std::shared_ptr<MovieClip2> clipOf(const TagStream& main, int frames) {
        TagStream leaf, spinner, root;
        leaf.showFrame().end();
        spinner.showFrame().showFrame().showFrame().end();
        root.defineSprite(kLeaf, 1, leaf).defineSprite(kSpinner, 3, spinner).defineSprite(10, frames, main);
        EXPECT_EQ(swftest::load(swf, swftest::Backend::Memory, swftest::fileWith(root)), "");
        auto def = std::dynamic_pointer_cast<const CMovieClipDef>(swf.getObjectFromDictionaryByID(10));
        return MovieClip2::create(def);
    }

    static std::string names(const MovieClip2& c) {
        std::string s;
        for (const auto& ch : c.children()) s += (s.empty() ? "" : ",") + ch->name();
        return s;
    }

    void frames(int n) {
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
    const Step steps[] = {
        {[] {}, 1, "a", false},
        {[&] { clip->gotoAndStop(3); }, 3, "b", true},
        {[&] { clip->gotoAndPlay(2); }, 2, "a,b", false}, // backward: replayed from frame 1
        {[&] { clip->gotoAndStop(2); }, 2, "a,b", true},  // the same frame again
        {[&] { clip->gotoAndStop("five"); }, 5, "b", true},
        {[&] { clip->gotoAndPlay("nope"); }, 5, "b", true}, // unknown label: nothing, still stopped
        {[&] { clip->gotoAndPlay(0); }, 5, "b", true},
        {[&] {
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
    EXPECT_TRUE(traces.empty());
}

TEST_F(MovieClip2Timeline, TheCurrentLabelIsThatOfTheExactFrame) {
    auto clip = clipOf(fiveFrames(), 5);
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->currentFrameLabel(), "three");
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->currentFrameLabel(), std::nullopt);
    EXPECT_EQ(clip->currentLabel(), "three");
    ASSERT_TRUE(clip->currentLabels());
    EXPECT_EQ(clip->currentLabels()->size(), 2u);
}

TEST_F(MovieClip2Timeline, ABackwardJumpCarriesOverObjectsWithTheSameDepthAndCharacter) {
    auto clip = clipOf(fiveFrames(), 5);
    clip->gotoAndStop(3);
    auto b = clip->getChildByName("b");
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("b"), b);
    EXPECT_EQ(clip->getChildIndex(b), 1);
    // Frame 4 moved b; going back to 2 replays its add and puts it back.
    clip->gotoAndStop(4);
    EXPECT_EQ(b->x(), 100);
    clip->gotoAndStop(2);
    EXPECT_EQ(b->x(), 0);
}

TEST_F(MovieClip2Timeline, AChildPlacedByCodeKeepsItsPositionThroughLoopBacks) {
    TagStream t;
    t.placeObject2(add(1, kLeaf, "a")).showFrame();
    t.placeObject2(moveTo(1, 50)).showFrame().end();
    auto clip = clipOf(t, 2);
    Runtime::instance().stage()->addChild(clip);
    auto a = clip->getChildByName("a");
    a->set_x(7);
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
    a->set_blendMode(flash::display::BlendMode::MULTIPLY);
    clip->nextFrame();
    clip->nextFrame(); // loops back to 1
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(names(*clip), "a,mine"); // the timeline child gets its placed name back
    EXPECT_EQ(a->blendMode(), flash::display::BlendMode::NORMAL);
    EXPECT_EQ(mine->blendMode(), flash::display::BlendMode::ADD);
}

TEST_F(MovieClip2Timeline, AReplaceWithTheSameCharacterMakesANewObject) {
    TagStream t;
    t.placeObject2(add(1, kLeaf, "a")).showFrame();
    t.placeObject2({.depth = 1, .move = true, .characterId = kLeaf}).showFrame().end();
    auto clip = clipOf(t, 2);
    auto first = clip->getChildByName("a");
    clip->nextFrame();
    auto second = clip->getChildByName("a"); // the merged placement keeps the name
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(clip->numChildren(), 1);
}

TEST_F(MovieClip2Timeline, AnAddOnAnOccupiedDepthSkipsTheRestOfThatFrameOnly) {
    TagStream t;
    t.placeObject2(add(1, kLeaf, "a")).showFrame();
    t.placeObject2(add(1, kLeaf, "dup")).placeObject2(add(3, kLeaf, "skipped")).showFrame();
    t.placeObject2(add(4, kLeaf, "later")).showFrame().end();
    auto clip = clipOf(t, 3);
    clip->nextFrame();
    EXPECT_EQ(names(*clip), "a");
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("SWF runtime error! - PlaceObject Add has existing depth ID! 1"), std::string::npos);
    clip->nextFrame();
    EXPECT_EQ(names(*clip), "a,later");
}

TEST_F(MovieClip2Timeline, InconsistentModifyReplaceAndRemoveAreTraced) {
    TagStream t;
    t.placeObject2(moveTo(5, 1)).showFrame();
    t.placeObject2({.depth = 6, .move = true, .characterId = kLeaf}).showFrame();
    t.removeObject2(7).showFrame().end();
    auto clip = clipOf(t, 3);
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
    EXPECT_TRUE(spinner->destroyed());
    EXPECT_EQ(clip->numChildren(), 0);
    spinner->nextFrame(); // frame requests on a destroyed clip do nothing
    EXPECT_EQ(spinner->currentFrame(), 1);
}

TEST_F(MovieClip2Timeline, NewObjectsGoAboveTheNearestLowerDepth) {
    TagStream t;
    t.placeObject2(add(2, kLeaf, "two")).placeObject2(add(7, kLeaf, "seven")).showFrame();
    t.placeObject2(add(5, kLeaf, "five")).placeObject2(add(1, kLeaf, "one")).showFrame().end();
    auto clip = clipOf(t, 2);
    auto mine = std::make_shared<flash::display::Sprite>();
    mine->set_name("mine");
    clip->addChild(mine);
    clip->nextFrame();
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
        if (late) return;
        late = MovieClip2::create(spinner->getLinkedMovieClipDef());
        clip->addChild(late);
    });
    frames(1);
    EXPECT_EQ(spinner->currentFrame(), 2);
    EXPECT_EQ(late->currentFrame(), 1);
    frames(1);
    EXPECT_EQ(spinner->currentFrame(), 3);
    EXPECT_EQ(late->currentFrame(), 2);
}

TEST_F(MovieClip2Timeline, ADestroyedClipStopsItsTimelineChildren) {
    TagStream t;
    t.placeObject2(add(1, kSpinner, "s")).showFrame().end();
    auto clip = clipOf(t, 1);
    Runtime::instance().stage()->addChild(clip);
    auto spinner = std::dynamic_pointer_cast<MovieClip2>(clip->getChildByName("s"));
    clip->destructor();
    frames(3);
    EXPECT_TRUE(spinner->destroyed());
    EXPECT_EQ(spinner->currentFrame(), 1);
    EXPECT_EQ(clip->numChildren(), 1); // children stay where they are
}
