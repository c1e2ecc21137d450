/*
 * Tests for the layer manager, which stacks named layers under the root and places display objects
 * into them by layer name. The fixture makes a new root on the stage, creates the manager and adds
 * the thirteen names of LAYERS in order, so each test starts from the same stack. The tests expect
 * each layer to be a CLayer holding one clip named "content_layer", and getLayer to return that
 * clip. Objects added through the manager therefore sit two levels below the root, which is why
 * depthOf searches each layer's descendants rather than its direct children.
 */
#include "engine/CLayerManager.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Stage.h"
#include "tests/engine/EngineTestEnv.h"

#include <string>
#include <vector>

namespace {

// The order here is the order of the addLayer calls, and index i is expected to become root child
// i, so tests can rely on "scene" at 0, "gui" at 5 and "black_bars" at 12.
const char* const LAYERS[] = {"scene",   "transitions2", "diaries_blocker", "diaries", "bbt", "gui",       "blocker",
                              "dialogs", "mouse",        "transitions",     "console", "fps", "black_bars"};

class CLayerManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A new root for each test keeps the count of thirteen children in the first test from
        // picking up layers built by an earlier test.
        CG::root = std::make_shared<CRoot>();
        flash::system::Runtime::instance().stage()->addChild(CG::root);
        CG::layers = corecode::create<CLayerManager>();
        // Each addLayer call stacks its layer above the ones before it, so this loop fixes the
        // bottom-to-top order.
        for (const char* name : LAYERS) CG::layers->addLayer(name);
    }
    // Index of the layer that holds the object, counted bottom to top through the root's children.
    static int depthOf(const flash::display::DisplayObject* obj) {
        // contains also matches descendants, so an object inside a layer's content clip still
        // counts for that layer; -1 means no layer holds it.
        for (int i = 0; i < CG::root->numChildren(); ++i)
            if (auto layer = std::dynamic_pointer_cast<flash::display::DisplayObjectContainer>(CG::root->getChildAt(i));
                layer && layer->contains(obj))
                return i;
        return -1;
    }
};

// Checks the shape of the stack that every other test relies on.
TEST_F(CLayerManagerTest, LayersStackInCreationOrderEachWithItsContentClip) {
    ASSERT_EQ(CG::root->numChildren(), 13);
    for (int i = 0; i < 13; ++i) {
        const auto layer = std::dynamic_pointer_cast<CLayer>(CG::root->getChildAt(i));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->name(), LAYERS[i]);
        ASSERT_EQ(layer->numChildren(), 1);
        EXPECT_EQ(layer->getChildAt(0)->name(), "content_layer");
        // getLayer returns the inner content clip, not the CLayer, so that clip is where
        // addChildToLayer puts objects.
        EXPECT_EQ(CG::layers->getLayer(LAYERS[i]), layer->getChildAt(0));
    }
}

// The objects are added top layer first, yet depth follows the layer order: scene below gui below
// dialogs.
TEST_F(CLayerManagerTest, StackingDoesNotDependOnTheOrderOfTheCalls) {
    auto dialog = flash::display::create<flash::display::Shape>();
    auto gui = flash::display::create<flash::display::Shape>();
    auto scene = flash::display::create<flash::display::Shape>();
    auto scene2 = flash::display::create<flash::display::Shape>();
    EXPECT_TRUE(CG::layers->addChildToLayer(dialog, "dialogs"));
    EXPECT_TRUE(CG::layers->addChildToLayer(gui, "gui"));
    EXPECT_TRUE(CG::layers->addChildToLayer(scene, "scene"));
    EXPECT_TRUE(CG::layers->addChildToLayer(scene2, "scene"));
    EXPECT_LT(depthOf(scene.get()), depthOf(gui.get()));
    EXPECT_LT(depthOf(gui.get()), depthOf(dialog.get()));
    const auto content = CG::layers->getLayer("scene");
    // Within one layer a later addition gets a higher child index, so scene2 is drawn above scene.
    EXPECT_LT(content->getChildIndex(scene), content->getChildIndex(scene2));
    // getContainerLayer maps an object back to the content clip of the layer that holds it.
    EXPECT_EQ(CG::layers->getContainerLayer(gui.get()), CG::layers->getLayer("gui"));
    EXPECT_TRUE(CG::layers->layerContains("dialogs", dialog.get()));
    EXPECT_FALSE(CG::layers->layerContains("gui", dialog.get()));
}

// A scene clip that records when its destructor runs.
class SceneClip : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    SceneClip(std::vector<std::string>* log, std::string n) : m_log(log) { set_name(std::move(n)); }
    // The suffix shows whether the clip still had a parent when destructor ran, which tells the
    // cleanLayer test that destruction came before detaching.
    void destructor() { m_log->push_back(name() + (parent() ? " attached" : " detached")); }
    std::vector<std::string>* m_log;
};
CORECODE_METHODS(SceneClip, corecode::IReflect, {"destructor", corecode::method(&SceneClip::destructor)})

TEST_F(CLayerManagerTest, CleanLayerDestroysParentsFirstThenEmptiesTheLayerInPlace) {
    std::vector<std::string> log;
    auto scene = flash::display::create<SceneClip>(&log, "scene_mc");
    auto nested = flash::display::create<SceneClip>(&log, "door_mc");
    scene->addChild(nested);
    CG::layers->addChildToLayer(scene, "scene");
    CG::layers->addChildToLayer(flash::display::create<flash::display::Shape>(), "scene");
    CG::layers->addChildToLayer(flash::display::create<SceneClip>(&log, "dust"), "scene");
    CG::layers->cleanLayer("scene");
    EXPECT_EQ(log, (std::vector<std::string>{"scene_mc attached", "door_mc attached", "dust attached"}));
    // The layer's content clip is emptied, but the layer itself keeps its place at the bottom of
    // the root.
    EXPECT_EQ(CG::layers->getLayer("scene")->numChildren(), 0);
    EXPECT_EQ(CG::root->getChildAt(0)->name(), "scene");
    CG::layers->cleanLayer("scene"); // an empty layer: nothing happens
    // Still three entries, so cleaning an empty layer calls no destructor.
    EXPECT_EQ(log.size(), 3u);
}

// Hiding switches only the content clip's visibility; the object stays inside and the layer stays
// at root index 5.
TEST_F(CLayerManagerTest, HidingALayerKeepsItsContentAndPlace) {
    auto obj = flash::display::create<flash::display::Shape>();
    CG::layers->addChildToLayer(obj, "gui");
    CG::layers->showLayer("gui", false);
    EXPECT_FALSE(CG::layers->getLayer("gui")->visible());
    EXPECT_TRUE(CG::layers->layerContains("gui", obj.get()));
    EXPECT_EQ(CG::root->getChildAt(5)->name(), "gui");
    // With the flag left out, showLayer is expected to show the layer again.
    CG::layers->showLayer("gui");
    EXPECT_TRUE(CG::layers->getLayer("gui")->visible());
}

// "Scene" differs from "scene" only in case, so every call below treats it as a missing layer:
// addChildToLayer fails and traces a warning, the getters return null or false, and the last two
// calls must simply return without effect.
TEST_F(CLayerManagerTest, NamesAreCaseSensitiveAndAMissingLayerIsAWarning) {
    auto obj = flash::display::create<flash::display::Shape>();
    obj->set_name("thing");
    EXPECT_FALSE(CG::layers->addChildToLayer(obj, "Scene"));
    EXPECT_TRUE(traced("WARNING: Scene is missing from layer manager."));
    EXPECT_EQ(CG::layers->getLayer("Scene"), nullptr);
    EXPECT_FALSE(CG::layers->layerContains("Scene", obj.get()));
    EXPECT_EQ(CG::layers->getChildByLayerAndName("Scene", "thing"), nullptr);
    CG::layers->enableMouseOnLayer("Scene", false);
    EXPECT_TRUE(traced("warning - enableMouseOnLayer failed : Scene"));
    CG::layers->cleanLayer("Scene");
    CG::layers->removeChildFromLayer(obj.get(), "Scene");
}

TEST_F(CLayerManagerTest, ChildrenAreFoundAndRemovedByLayer) {
    auto obj = flash::display::create<flash::display::Shape>();
    obj->set_name("hint_dlg");
    CG::layers->addChildToLayer(obj, "dialogs");
    EXPECT_EQ(CG::layers->getChildByLayerAndName("dialogs", "hint_dlg"), obj);
    // Removing with the wrong layer name leaves the object where it is.
    CG::layers->removeChildFromLayer(obj.get(), "gui"); // not there: nothing happens
    EXPECT_TRUE(CG::layers->layerContains("dialogs", obj.get()));
    CG::layers->removeChildFromLayer(obj.get(), "dialogs");
    // Removal from the right layer detaches the object entirely.
    EXPECT_EQ(obj->parent(), nullptr);
}

// Switching the mouse off clears both flags, so neither the layer's root clip nor anything below
// it takes mouse input.
TEST_F(CLayerManagerTest, MouseCanBeSwitchedOffForALayer) {
    CG::layers->enableMouseOnLayer("gui", false);
    const auto root = CG::layers->getLayerRootClip("gui");
    EXPECT_FALSE(root->mouseEnabled());
    EXPECT_FALSE(root->mouseChildren());
}

} // namespace
