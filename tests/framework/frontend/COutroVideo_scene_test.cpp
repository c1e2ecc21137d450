// The ending video scene: the door video, its music, and the credits once at its end.
#include "VideoSceneTestEnv.h"

#include "engine/sound/CSoundManager.h"
#include "framework/frontend/COutroVideo_scene.h"

namespace {

class COutroVideo_sceneTest : public VideoSceneTest {
protected:
    void SetUp() override {
        VideoSceneTest::SetUp();
        // The scene is registered by name after the base setup, which has already put spy scenes
        // in place for the credits and the cellar, so GotoScene can build the outro here.
        registerScene<COutroVideo_scene>("COutroVideo_scene");
    }
};

TEST_F(COutroVideo_sceneTest, ItPlaysTheDoorVideoWithTheEndMusicAndItsEndLeadsToTheCreditsOnce) {
    CG::scenes->GotoScene("COutroVideo_scene");
    framesUntilFree();
    ASSERT_EQ(current(), "COutroVideo_scene");
    EXPECT_EQ(fake->plays(), std::vector<std::string>{"assets/door_open.mp4"});
    EXPECT_TRUE(traced("switch to COutroVideo_scene"));
    const auto end = corecode::sound::CSoundManager::getSound("end");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->m_szGroup, "current_scene");
    EXPECT_EQ(CProgress::GETSTRING("currScene"), std::optional<std::string>("COutroVideo_scene"));

    // The fake player's completion comes first, then a direct second report from the video front.
    // The single credit construction checked below shows that the second report starts no further
    // change.
    fake->fireCompletion();
    frame();
    CG::nativeVideos->onVideoCompleted(); // a second report of the end
    framesUntilFree();
    frames(120);
    EXPECT_EQ(current(), kCredit);
    EXPECT_EQ(constructed(kCredit), 1);
}

TEST_F(COutroVideo_sceneTest, AnEndDuringTheIncomingChangeWaitsForItToFinish) {
    CG::scenes->GotoScene("COutroVideo_scene");
    ASSERT_TRUE(framesUntilCurrentDuringChange("COutroVideo_scene"));
    CG::nativeVideos->onVideoCompleted();
    EXPECT_EQ(constructed(kCredit), 0);
    // There are two waits: one for the change into the outro to finish, then one for the change to
    // the credits that the held end then starts.
    framesUntilFree();
    framesUntilFree();
    frames(60);
    EXPECT_EQ(current(), kCredit);
    EXPECT_EQ(constructed(kCredit), 1);
}

} // namespace
