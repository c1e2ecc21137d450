// Scenes written as tables: a scene class that is nothing but its table.
#include "KitTestEnv.h"

#include "framework/CBbtManager.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/kit/Location.h"
#include "framework/kit/OpenThenEnterDoor.h"

namespace {

// The whole scene: its table.
class CKitRoom_scene : public kit::Location {
public:
    // The name passed to Location matches the name the scene class is registered under in the
    // fixture.
    CKitRoom_scene() : Location("CKitRoom_scene") {}

protected:
    kit::SceneTable table() override {
        // In the test, the state-1 link and "note_link" show text "kit2" ("Nothing here.").
        // "closeup_link" changes scene and traces "closeup clicked". The first visit sets the flag
        // "kitRoom_first" and later shows "kit1" ("A kit room."). The dust preset adds one dust
        // effect on the scene clip. Every scene named here is recorded in kit::sceneTargets().
        return kit::SceneTable()
            .back(std::nullopt)
            .frameObject("FS_box", {kit::state(1).link("open_link", kit::caption("kit2")), kit::state(2).anim("anim"),
                                    kit::state(3).link("done_link", kit::goTo("CKitCloseup_scene"))})
            .link("note_link", kit::caption("kit2"))
            .link("closeup_link", kit::goTo("CKitCloseup_scene", "closeup clicked"))
            .firstVisit("kitRoom_first", "kit1")
            .effects({kit::Dust{.maxMotes = 5}})
            .prebuild({"CKitCloseup_scene"});
    }
};

class CKitCloseup_scene : public kit::Location {
public:
    CKitCloseup_scene() : Location("CKitCloseup_scene") {}

protected:
    // The closeup has only a back target. That alone is enough for "CKitRoom_scene" to appear in
    // the recorded targets.
    kit::SceneTable table() override { return kit::SceneTable().back("CKitRoom_scene"); }
};

class LocationTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Both scene classes are registered by name so GotoScene can build them from the strings
        // the tables use.
        CSceneManager::registerSceneClass<CKitRoom_scene>("CKitRoom_scene");
        CSceneManager::registerSceneClass<CKitCloseup_scene>("CKitCloseup_scene");
    }
    std::shared_ptr<flash::display::MovieClip> sceneClip() const {
        // Returns nullptr when no scene is current, so callers get no clip rather than a failure.
        return CG::scenes->m_CurrentScene ? CG::scenes->m_CurrentScene->m_pSceneClip : nullptr;
    }
    static std::string caption() { return CG::bbt->text(); }
};

} // namespace

TEST_F(LocationTest, ASceneThatIsOnlyItsTablePlays) {
    go("CKitRoom_scene");
    const auto room = std::dynamic_pointer_cast<kit::Location>(CG::scenes->m_CurrentScene);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->isFirstVisit());
    EXPECT_TRUE(CProgress::GETBOOL("kitRoom_first"));
    frames(40); // 600 ms
    EXPECT_EQ(caption(), "A kit room.");
    EXPECT_EQ(room->sceneEffects().dust().size(), 1u);
    EXPECT_EQ(room->sceneEffects().dust()[0]->parent(), sceneClip().get());
    const auto box = CFunctionsb::getChildAsMovieClip(sceneClip().get(), "FS_box");
    // Clears the first-visit caption so the next check sees only the text the box's link shows.
    CG::bbt->removeBBT();
    clickChild(box, "open_link");
    EXPECT_EQ(caption(), "Nothing here.");
    clickChild(sceneClip(), "closeup_link");
    EXPECT_TRUE(traced("closeup clicked"));
    // Waits for the transition, up to 400 frames, the same way go() does, then checks the scene
    // separately.
    for (int i = 0; i < 400 && CG::scenes->m_bTransitionOn; ++i) frame();
    EXPECT_EQ(CG::scenes->m_szCurrentScene, "CKitCloseup_scene");
    // Every target the tables name is on record for the link check.
    EXPECT_TRUE(kit::sceneTargets().count("CKitCloseup_scene"));
    EXPECT_TRUE(kit::sceneTargets().count("CKitRoom_scene"));
    // A second visit is no first visit.
    go("CKitRoom_scene");
    EXPECT_FALSE(std::dynamic_pointer_cast<kit::Location>(CG::scenes->m_CurrentScene)->isFirstVisit());
}

TEST_F(LocationTest, LeavingASceneDisposesEverythingItsTableMade) {
    go("CKitCloseup_scene");
    frame();
    // The baselines are taken in the closeup after one frame, so they count only what that scene
    // and the framework hold.
    const std::size_t downs = CG::mouse->m_aMDownListeners.size();
    const auto timers = corecode::CMainTimer::callbackNames().size();
    // Stored before entering the room, so FS_box starts in its animation state. Entering then adds
    // one animation timer and one dust timer.
    CProgress::SETFRAME("FS_box", 2); // the animation state: a CSimpleAnim runs
    go("CKitRoom_scene");
    frame();
    EXPECT_EQ(timerCount("CSimpleAnim"), 1);
    EXPECT_EQ(timerCount("CSceneDustEffect"), 1);
    go("CKitCloseup_scene"); // left within 600 ms of the first visit
    // These 60 frames pass the 600 ms first-visit delay. The caption must not appear, and the
    // listener and timer counts must be back at the baselines, so the delayed caption went with
    // the scene too.
    frames(60);
    EXPECT_EQ(CG::mouse->m_aMDownListeners.size(), downs);
    EXPECT_EQ(corecode::CMainTimer::callbackNames().size(), timers);
    EXPECT_NE(caption(), "A kit room.");
}

TEST_F(LocationTest, AnOpenThenEnterDoorOpensOnTheFirstClickAndWalksThroughOnTheNext) {
    go("CKitCloseup_scene");
    // A door on the box clip that uses "always_link" as its only hotspot. The first click shows
    // and stores frame 2 and stays in the scene; the second click starts the change to
    // "CKitRoom_scene".
    auto door = corecode::create<kit::OpenThenEnterDoor>(boxClip(), "always_link", "CKitRoom_scene");
    EXPECT_EQ(door->frame(), 1);
    clickChild(door->m_pClip, "always_link");
    EXPECT_EQ(door->frame(), 2);
    EXPECT_EQ(CProgress::GETFRAME("FS_box"), 2);
    EXPECT_EQ(CG::scenes->m_szCurrentScene, "CKitCloseup_scene");
    clickChild(door->m_pClip, "always_link");
    for (int i = 0; i < 400 && CG::scenes->m_bTransitionOn; ++i) frame();
    EXPECT_EQ(CG::scenes->m_szCurrentScene, "CKitRoom_scene");
    door->destructor();
}
