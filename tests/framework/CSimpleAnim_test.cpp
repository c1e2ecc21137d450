// Frame-label animations: a label acts once when its clip arrives on that exact frame.
#include "FrameworkTestEnv.h"

#include "framework/CSimpleAnim.h"

namespace {

class CSimpleAnimTest : public FrameworkTest {
protected:
    // A four-frame clip with one label on frame 2, on the scene layer, playing from frame 1.
    std::shared_ptr<swfnew::movieclip2::MovieClip2> clipLabelled(const std::string& label) {
        loadAssets({demodata::clip("CAnim_mc", {0, 0, 40, 40}).withFrames(4).label(2, label)});
        auto clip = clipOf("CAnim_mc");
        CG::layers->addChildToLayer(clip, "scene");
        clip->gotoAndPlay(1);
        return clip;
    }
};

} // namespace

TEST_F(CSimpleAnimTest, EachLabelActsOnArrivalAtItsFrame) {
    struct Case {
        const char* label;
        int frameAfter; // right after the frame that reached the label
        bool playing;
        int ends, customs;
    };
    const Case cases[] = {
        {"stop", 2, false, 0, 0},   {"stopper", 2, false, 0, 0}, {"goStop4", 4, false, 0, 0},
        {"goPlay3", 3, true, 0, 0}, {"cbEnd", 2, true, 1, 0},    {"customPoint", 2, true, 0, 1},
        {"other", 2, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto clip = clipLabelled(c.label);
        int ends = 0, customs = 0;
        auto anim = corecode::create<CSimpleAnim>(clip);
        anim->setEndCB([&] { ++ends; });
        anim->setCustomCB([&] { ++customs; });
        frames(1); // the clip advances to frame 2 before the per-frame callbacks run
        ASSERT_EQ(anim->m_nLastFrame, 2);
        EXPECT_EQ(clip->currentFrame(), c.frameAfter);
        EXPECT_EQ(clip->isPlaying(), c.playing);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(customs, c.customs);
        anim->destructor();
    }
}

TEST_F(CSimpleAnimTest, ALabelActsOnceWhileTheClipStaysAndNotOnLaterUnlabelledFrames) {
    // Regression: with the nearest earlier label, "cbEnd" fired again on every later frame.
    auto clip = clipLabelled("cbEnd");
    int ends = 0;
    auto anim = corecode::create<CSimpleAnim>(clip);
    anim->setEndCB([&] { ++ends; });
    frames(4); // frames 2, 3, 4
    EXPECT_EQ(ends, 1);
    clip->gotoAndStop(2);
    frames(5);
    EXPECT_EQ(ends, 2);
    anim->destructor();
}

TEST_F(CSimpleAnimTest, TheOwnerMayDestroyTheAnimationFromItsEndCallback) {
    auto clip = clipLabelled("cbEnd");
    auto anim = corecode::create<CSimpleAnim>(clip);
    int ends = 0;
    anim->setEndCB([&] {
        ++ends;
        anim->destructor();
        anim.reset();
    });
    frames(6);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(anim, nullptr);
    // Its clip, still on the layer, stopped with it on the frame that ended it.
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 2);
}

// Authored art keeps one instance across the frames it spans: a clip still placed in a container
// outlives its animation object and plays again; a clip no longer placed goes with it.
TEST_F(CSimpleAnimTest, DisposingStopsAPlacedClipForALaterPlayAndDestroysOneNoLongerPlaced) {
    for (const bool placed : {true, false}) {
        SCOPED_TRACE(placed ? "placed" : "removed");
        auto clip = clipLabelled("other");
        auto anim = corecode::create<CSimpleAnim>(clip);
        frames(1);
        if (!placed) clip->parent()->removeChild(clip);
        anim->destructor();
        EXPECT_EQ(clip->destroyed(), !placed);
        EXPECT_TRUE(!placed || !clip->isPlaying()) << "a placed clip stopped where it was";
        clip->gotoAndPlay(1);
        frames(2);
        EXPECT_EQ(clip->currentFrame(), placed ? 3 : 2) << "a placed clip plays again";
    }
}
