// Frame-saved objects: the saved frame is restored on build, and setting it moves the clip.
#include "FrameworkTestEnv.h"

#include "engine/CFunctions.h"
#include "engine/input/CLink.h"
#include "framework/CBaseSaveFrameObject.h"

namespace {

// The room clip holds a 12-frame "FS_drawer" child at (100, 100) and is placed on the scene layer.
// Each test builds its object from that child.
class CBaseSaveFrameObjectTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        makeProgress();
        loadAssets({demodata::clip("CRoom_mc", {0, 0, 1363, 768})
                        .child("FS_drawer", demodata::clip("drawer", {0, 0, 300, 200}).withFrames(12), 100, 100)});
        room = clipOf("CRoom_mc");
        CG::layers->addChildToLayer(room, "scene");
    }
    // Looks the child up by name on each call rather than keeping a pointer.
    std::shared_ptr<flash::display::MovieClip> drawer() const {
        return std::dynamic_pointer_cast<flash::display::MovieClip>(room->getChildByName("FS_drawer"));
    }
    std::shared_ptr<swfnew::movieclip2::MovieClip2> room;
};

// Logs its hooks; in state 1 it has a hotspot whose click opens the drawer (state 2), and the
// hook of state 2 destroys that hotspot, from inside its own click.
class CFS_drawer : public CBaseSaveFrameObject {
public:
    using CBaseSaveFrameObject::CBaseSaveFrameObject;
    // The frame 1 hook makes a hotspot on the clip whose click calls setFrame(2) with the default
    // refresh.
    void onEnterFrame1() override {
        hooks.push_back(1);
        auto handle = std::dynamic_pointer_cast<flash::display::MovieClip>(m_pClip);
        link = corecode::create<CLink>(handle, [this] { setFrame(2); });
    }
    // Runs inside the hotspot's own click handler, then nulls the link so that a later entry to
    // frame 2 skips the destroy.
    void onEnterFrame2() override {
        hooks.push_back(2);
        if (link) link->destructor();
        link = nullptr;
    }
    void onEnterFrame3() override { hooks.push_back(3); }
    void destructor() override {
        // The hotspot is torn down before the base class tears down the clip it sits on.
        CFunctions::destroyMembers(link);
        CBaseSaveFrameObject::destructor();
    }
    std::vector<int> hooks;
    std::shared_ptr<CLink> link;
};

} // namespace

TEST_F(CBaseSaveFrameObjectTest, TheSavedFrameIsShownAndItsHookRunsOnBuild) {
    struct Case {
        std::optional<double> stored;
        int frame;
        std::vector<int> hooks;
    };
    // An absent value or 0 gives frame 1, and 2.7 is cut down to frame 2. Frame 11 is shown but
    // logs no hook, since this class records only hooks 1 to 3.
    const Case cases[] = {
        {std::nullopt, 1, {1}}, {0, 1, {1}}, {3, 3, {3}}, {2.7, 2, {2}}, {11, 11, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        CProgress::CLEARPROGRESS();
        // The value is stored under the clip's name, "FS_drawer", which is the key the object
        // reads on build.
        if (c.stored) CProgress::SETVAL("FS_drawer", *c.stored);
        auto obj = corecode::create<CFS_drawer>(drawer());
        EXPECT_EQ(drawer()->currentFrame(), c.frame);
        EXPECT_EQ(obj->hooks, c.hooks);
        obj->destructor();
    }
}

TEST_F(CBaseSaveFrameObjectTest, SetFrameWithRefreshMovesTheClipAndWithoutOnlyStores) {
    CProgress::SETVAL("FS_drawer", 3);
    auto obj = corecode::create<CFS_drawer>(drawer());
    // Without refresh, only progress changes, to 2; the clip stays on frame 3 and no hook runs.
    obj->setFrame(2, false);
    EXPECT_EQ(drawer()->currentFrame(), 3);
    EXPECT_EQ(CProgress::GETFRAME("FS_drawer"), 2);
    obj->setFrame(3);
    EXPECT_EQ(drawer()->currentFrame(), 3);
    // The second 3 shows that a refreshing setFrame reruns the hook even when the clip is already
    // on that frame.
    EXPECT_EQ(obj->hooks, (std::vector<int>{3, 3}));
    // Stores 2 without moving the clip, so the rebuild below must read 2 from progress.
    obj->setFrame(2, false);
    obj->destructor();
    // Built again, it shows the stored frame.
    auto rebuilt = corecode::create<CFS_drawer>(drawer());
    EXPECT_EQ(drawer()->currentFrame(), 2);
    rebuilt->destructor();
    rebuilt->destructor();
}

TEST_F(CBaseSaveFrameObjectTest, AHotspotMayDestroyItselfFromItsOwnClickThroughARefreshingSetFrame) {
    // Regression: the state hook disposed the hotspot in the middle of its click.
    auto obj = corecode::create<CFS_drawer>(drawer());
    ASSERT_NE(obj->link, nullptr);
    // The point (250, 200) lies inside the drawer, which spans x 100 to 400 and y 100 to 300.
    press(250, 200);
    release(250, 200);
    EXPECT_EQ(obj->hooks, (std::vector<int>{1, 2}));
    EXPECT_EQ(obj->link, nullptr);
    EXPECT_EQ(drawer()->currentFrame(), 2);
    EXPECT_EQ(CProgress::GETFRAME("FS_drawer"), 2);
    obj->destructor();
}

TEST_F(CBaseSaveFrameObjectTest, AnObjectWithoutItsClipDoesNothing) {
    auto obj = corecode::create<CFS_drawer>(nullptr);
    // With no clip, building traces a message and runs no hook. setFrame then registers nothing
    // with progress and leaves no save string.
    EXPECT_TRUE(tracedPart("no clip to control"));
    EXPECT_TRUE(obj->hooks.empty());
    obj->setFrame(2);
    EXPECT_TRUE(CG::progress->m_aSaveFrameObjects.empty());
    EXPECT_EQ(CG::progress->getProgressSaveString(), std::nullopt);
    obj->destructor();
}
