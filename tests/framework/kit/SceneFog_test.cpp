// Rolling fog written as a preset in a scene's table.
#include "KitTestEnv.h"

#include "framework/effects/CRollingFogEffect.h"
#include "framework/kit/Location.h"
#include "tools/demo-data/LibraryWriter.h"

namespace {

// A location whose table holds two fogs. The first leaves every pulsate field unset, and the test
// expects its pulsate speed to read 1. The second sets all three pulsate fields, yet the test
// still expects it not to pulsate.
class CKitRoom_scene : public kit::Location {
public:
    CKitRoom_scene() : Location("CKitRoom_scene") {}

protected:
    kit::SceneTable table() override {
        return kit::SceneTable().effects(
            {kit::Fog{.x = 190.05, .y = 400.1, .width = 409.55, .height = 113.7, .speed = 0.3, .alpha = 0.8},
             kit::Fog{.x = 500.2,
                      .y = 490.6,
                      .width = 700.55,
                      .height = 160.65,
                      .speed = 0.42,
                      .alpha = 0.9,
                      .pulsateSpeed = 20,
                      .pulsateAddToCurve = 4,
                      .pulsateDivideCurveBy = 10}});
    }
};

// The table is empty, so this scene adds no fogs. It is the scene the test moves to, so it can
// check that the room's fogs stop and leave with it.
class CKitCloseup_scene : public kit::Location {
public:
    CKitCloseup_scene() : Location("CKitCloseup_scene") {}

protected:
    kit::SceneTable table() override { return kit::SceneTable(); }
};

class SceneFogTest : public KitTest {
protected:
    // The fog clips must be in a loaded library before go() builds a scene, or the fog has no
    // image to make. Both scene classes are registered here, so go() can find them by name.
    void SetUp() override {
        KitTest::SetUp();
        // The fog's image lives in the effects library, as in the game.
        demodata::LibrarySymbols symbols;
        symbols.clips.push_back(demodata::clip("CRollingFogImg1", {0, 0, 512, 128}).withoutCaption());
        symbols.clips.push_back(demodata::clip("CRollingFogImg2", {0, 0, 512, 128}).withoutCaption());
        demodata::LibraryWriter writer("effect_assets_flash.swf");
        writer.add(symbols, "test");
        std::vector<uint8_t> bytes = writer.build();
        // An empty build would mean the library writer refused the symbols, and every fog check
        // after it would fail for that reason.
        ASSERT_FALSE(bytes.empty());
        ASSERT_NE(CG::assetLoader->loadSwfFromByteArray(std::move(bytes), "effect_assets_flash", nullptr), nullptr);
        CSceneManager::registerSceneClass<CKitRoom_scene>("CKitRoom_scene");
        CSceneManager::registerSceneClass<CKitCloseup_scene>("CKitCloseup_scene");
    }
};

} // namespace

// The fogs come from the current scene after go(), in the order its table lists them.
TEST_F(SceneFogTest, FogIsPlacedBeforeItsImageIsMadeAndSizedAfterAndGoesWithTheScene) {
    go("CKitRoom_scene");
    const auto scene = std::dynamic_pointer_cast<kit::Location>(CG::scenes->m_CurrentScene);
    ASSERT_NE(scene, nullptr);
    const auto& fogs = scene->sceneEffects().fogs();
    ASSERT_EQ(fogs.size(), 2u);
    struct Expected {
        double x, y, width, height, speed, alpha, pulsateSpeed;
    };
    // The first row's pulsate speed is 1 although the table sets none for that fog, so 1 is the
    // value it reads when unset.
    const Expected expected[] = {{190.05, 400.1, 409.55, 113.7, 0.3, 0.8, 1},
                                 {500.2, 490.6, 700.55, 160.65, 0.42, 0.9, 20}};
    for (std::size_t i = 0; i < fogs.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& fog = fogs[i];
        // Each fog hangs directly on the scene's clip and not on a deeper child.
        EXPECT_EQ(fog->parent(), static_cast<flash::display::DisplayObjectContainer*>(scene->m_pSceneClip.get()));
        EXPECT_FALSE(fog->m_mcFogClips.empty()) << "the image was made";
        EXPECT_DOUBLE_EQ(fog->x(), expected[i].x);
        EXPECT_DOUBLE_EQ(fog->y(), expected[i].y);
        // Sized after the image: a size set before would have been lost when the image came.
        EXPECT_NEAR(fog->width(), expected[i].width, 0.5);
        EXPECT_NEAR(fog->height(), expected[i].height, 0.5);
        EXPECT_DOUBLE_EQ(fog->__speed, expected[i].speed);
        EXPECT_DOUBLE_EQ(fog->__alpha, expected[i].alpha);
        EXPECT_DOUBLE_EQ(fog->__pulsate_speed, expected[i].pulsateSpeed);
        EXPECT_TRUE(fog->__additiveBlend);
        EXPECT_FALSE(fog->__pulsates);
    }
    // Added in table order.
    EXPECT_LT(scene->m_pSceneClip->getChildIndex(fogs[0]), scene->m_pSceneClip->getChildIndex(fogs[1]));
    // Each fog keeps one timer while the scene is shown, so two fogs give a count of 2.
    EXPECT_EQ(timerCount("CRollingFogEffect"), 2);
    // A handle to the first fog is kept, so it can still be checked after the scene that held it
    // has gone.
    const auto first = fogs[0];
    go("CKitCloseup_scene");
    // One frame runs after the change before the timers and the parent are checked.
    frame();
    EXPECT_EQ(timerCount("CRollingFogEffect"), 0);
    EXPECT_EQ(first->parent(), nullptr);
}
