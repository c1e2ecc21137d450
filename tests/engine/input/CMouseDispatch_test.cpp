/*
 * Tests CG::mouse's press and release dispatch directly. Listeners are registered per clip with
 * registerMDownListener or registerMUpListener, and each receives the current inventory selection.
 * The tests cover a selection read afresh for each listener, the retain-flag hook on every press
 * and release, blocked input, listener lists changed during a dispatch, and clips taken off the
 * display list. They also cover unregistering by bound-method identity, a null clip that stands
 * for the root, and pointer coordinates converted into a clip's own space. Owner supplies an
 * object with two methods so that bound listeners can be told apart.
 */
#include "tests/engine/input/InputTestEnv.h"

namespace {

using corecode::SelectedItem;
using CMouseDispatchTest = InputTest;

// A listener object, for the bound-method identity of unregistering.
class Owner : public corecode::CObject {
public:
    // Counters let a test see which of the two bound methods was actually called.
    void onDown(const SelectedItem&) { ++downs; }
    void onOther(const SelectedItem&) { ++others; }
    int downs = 0;
    int others = 0;
};

TEST_F(CMouseDispatchTest, EveryListenerGetsTheSelectionAsItIsWhenItsTurnComes) {
    const auto sceneClip = boxOnLayer("scene", "scene_mc", 0, 0, 400, 400);
    const auto hotspot = box("hotspot", 40, 40, 20, 20);
    sceneClip->addChild(hotspot);
    std::vector<SelectedItem> seen;
    // The scene clip contains the hotspot, so a press on the hotspot reaches both listeners, inner
    // one first.
    CG::mouse->registerMDownListener(sceneClip, [&](const SelectedItem& item) { seen.push_back(item); });
    CG::mouse->registerMDownListener(hotspot, [&](const SelectedItem& item) {
        seen.push_back(item);
        selected.reset(); // the hotspot uses the item up
    });
    selected = "screwdriver";
    press(50, 50);
    // The hotspot is called first and clears the selection. The scene clip called next sees
    // nullopt, so the selection is read at each call and not once per press.
    EXPECT_EQ(seen, (std::vector<SelectedItem>{"screwdriver", std::nullopt}));
}

TEST_F(CMouseDispatchTest, EveryPressAndReleaseClearsTheRetainFlagEvenWhenNothingIsHit) {
    press(700, 300);
    release(700, 300);
    // (700, 300) hits no clip, yet the press and the release each call the retain-clear hook once,
    // which gives 2.
    EXPECT_EQ(retainClears, 2);
}

TEST_F(CMouseDispatchTest, WhileInputIsBlockedNoListenerIsCalledButThePointerIsStillFollowed) {
    const auto hotspot = boxOnLayer("scene", "hotspot", 40, 40, 20, 20);
    CG::mouse->registerMDownListener(hotspot, logger("down"));
    CG::mouse->registerMUpListener(hotspot, logger("up"));
    CG::mouse->setInputBlocked(true);
    press(50, 50);
    // Even while blocked, the dispatcher keeps m_bMouseDown in step with the button.
    EXPECT_TRUE(CG::mouse->m_bMouseDown);
    release(50, 50);
    EXPECT_FALSE(CG::mouse->m_bMouseDown);
    EXPECT_TRUE(log.empty());
    CG::mouse->setInputBlocked(false);
    press(50, 50);
    release(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

// Guards a listener list changed under a running dispatch, and a clip freed in the middle of it.
TEST_F(CMouseDispatchTest, ListenersMayRemoveThemselvesOthersAndTheirClipsDuringADispatch) {
    const auto sceneClip = boxOnLayer("scene", "scene_mc", 0, 0, 400, 400);
    // The hotspot pointer is not const so that the hotspot's own listener can drop it.
    auto hotspot = box("hotspot", 40, 40, 20, 20);
    const auto group = box("group", 0, 0, 0, 0);
    sceneClip->addChild(group);
    group->addChild(hotspot);
    // The group's listener is kept as a named value so that the same function can be passed to
    // unregister. hotspotListener is captured by reference so that it can unregister itself.
    const corecode::MouseFunc groupListener = logger("group");
    CG::mouse->registerMDownListener(sceneClip, logger("scene_mc"));
    CG::mouse->registerMDownListener(group, groupListener);
    corecode::MouseFunc hotspotListener;
    hotspotListener = [&](const SelectedItem&) {
        log.push_back("hotspot");
        CG::mouse->unregisterMDownListener(hotspot, hotspotListener);
        CG::mouse->unregisterMDownListener(group, groupListener);
        CG::mouse->registerMDownListener(sceneClip, logger("late"));
        // The hotspot's clip leaves the display list and nothing else holds it.
        group->removeChild(hotspot);
        hotspot.reset();
    };
    CG::mouse->registerMDownListener(hotspot, hotspotListener);
    // The dispatch visits the hotspot, then the group, then scene_mc, innermost first.
    press(50, 50);
    // The group was unregistered before its turn; the new listener waits for the next press.
    EXPECT_EQ(log, (std::vector<std::string>{"hotspot", "scene_mc"}));
    // The release lets the next press start from a button that is up.
    release(50, 50);
    log.clear();
    press(50, 50);
    // The hotspot has gone. Both remaining listeners sit on scene_mc and run in registration
    // order, so "late", added during the last dispatch, now follows "scene_mc".
    EXPECT_EQ(log, (std::vector<std::string>{"scene_mc", "late"}));
}

TEST_F(CMouseDispatchTest, AClipTakenOffTheDisplayListIsNotHitUntilItIsBack) {
    const auto hotspot = boxOnLayer("scene", "hotspot", 40, 40, 20, 20);
    CG::mouse->registerMDownListener(hotspot, logger("hotspot"));
    // Taking the clip off the layer is enough to stop hits; its listener stays registered, as the
    // later press shows.
    CG::layers->getLayer("scene")->removeChild(hotspot);
    press(50, 50);
    release(50, 50);
    EXPECT_TRUE(log.empty());
    CG::layers->addChildToLayer(hotspot, "scene");
    press(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"hotspot"}));
}

TEST_F(CMouseDispatchTest, UnregisteringFindsTheSameBoundMethodOnTheSameObjectOnly) {
    const auto hotspot = boxOnLayer("scene", "hotspot", 40, 40, 20, 20);
    const auto owner = corecode::create<Owner>();
    const auto stranger = corecode::create<Owner>();
    using corecode::MouseFunc;
    CG::mouse->registerMDownListener(hotspot, MouseFunc::bind<&Owner::onDown>(owner));
    CG::mouse->registerMDownListener(hotspot, MouseFunc::bind<&Owner::onOther>(owner));
    // Another object, another method, another clip: none of them matches.
    CG::mouse->unregisterMDownListener(hotspot, MouseFunc::bind<&Owner::onDown>(stranger));
    CG::mouse->unregisterMDownListener(hotspot, MouseFunc::bind<&Owner::onDown>(owner));
    CG::mouse->unregisterMDownListener(CG::layers->getLayer("scene"), MouseFunc::bind<&Owner::onOther>(owner));
    press(50, 50);
    EXPECT_EQ(owner->downs, 0);
    EXPECT_EQ(owner->others, 1);
}

// What a registered listener calls can be told from the list (which hotspots take items).
TEST_F(CMouseDispatchTest, AListenerBoundToAMethodLeadsBackToItsObjectOnlyForThatMethod) {
    // The owner pointer is not const so that it can be reset at the end.
    auto owner = corecode::create<Owner>();
    using corecode::MouseFunc;
    const MouseFunc down = MouseFunc::bind<&Owner::onDown>(owner);
    // boundObject takes the method as a template argument and gives back the object only if the
    // function was bound to that very method.
    EXPECT_EQ((down.boundObject<&Owner::onDown>()), owner);
    EXPECT_EQ((down.boundObject<&Owner::onOther>()), nullptr);
    const MouseFunc plain = [](const SelectedItem&) {};
    EXPECT_EQ((plain.boundObject<&Owner::onDown>()), nullptr);
    owner.reset();
    // Once the test's pointer is reset, boundObject gives nullptr, so the binding is expected not
    // to keep its object alive.
    EXPECT_EQ((down.boundObject<&Owner::onDown>()), nullptr);
}

TEST_F(CMouseDispatchTest, ANullClipStandsForTheGameRoot) {
    // Nothing is drawn at (700, 300), yet the release listener on the null clip is called.
    CG::mouse->registerMUpListener(nullptr, logger("root"));
    press(700, 300);
    release(700, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"root"}));
}

TEST_F(CMouseDispatchTest, TheLastPointerPositionIsGivenInAClipsOwnCoordinates) {
    const auto clip = boxOnLayer("scene", "scaled", 100, 50, 10, 10);
    clip->set_scaleX(2);
    press(300.5, 70);
    // The clip sits at x 100 with scaleX 2, so (300.5 − 100) / 2 = 100.25. Its y is 50 unscaled,
    // so 70 − 50 = 20. A null clip gives the stage coordinate 300.5 unchanged.
    EXPECT_DOUBLE_EQ(CG::mouse->getMouseX(clip.get()), 100.25);
    EXPECT_DOUBLE_EQ(CG::mouse->getMouseY(clip.get()), 20);
    EXPECT_DOUBLE_EQ(CG::mouse->getMouseX(nullptr), 300.5);
}

} // namespace
