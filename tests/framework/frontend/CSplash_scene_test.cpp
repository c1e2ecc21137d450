// The splash: its picture for three seconds or until a press, then the title, once.
#include "FrontEndTestEnv.h"

#include "framework/frontend/CSplash_scene.h"
#include "platform/assets/Assets.h"
#include "platform/flash/display/Bitmap.h"
#include "tools/demo-data/PlaceholderArt.h"
#include "tools/demo-data/PngEncoder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

class CSplash_sceneTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        m_data = m_storageDir / "data";
        std::filesystem::create_directories(m_data / "assets_windows");
        platform::assets::Assets::init(m_data);
    }
    void writePicture() {
        const demodata::BitmapSpec spec{"publ_splash", 64, 32, demodata::Pattern::Plate, 0xFF2B3A55};
        std::string error;
        const auto png =
            demodata::PngEncoder::encode(spec.width, spec.height, demodata::PlaceholderArt::render(spec), error);
        std::ofstream(m_data / CSplash_scene::PICTURE, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    int titleArrivals() const {
        return static_cast<int>(std::count_if(
            traces.begin(), traces.end(), [](const std::string& l) { return l.ends_with("switch to CTitle_scene"); }));
    }
    // Frames until the title is current and the manager free, at most `limit`.
    static int framesUntilTitle(int limit) {
        int n = 0;
        while ((current() != "CTitle_scene" || CG::scenes->m_bTransitionOn) && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

    std::filesystem::path m_data;
};

TEST_F(CSplash_sceneTest, ThePictureShowsForThreeSecondsThenTheTitle) {
    writePicture();
    goTo("CSplash_scene");
    ASSERT_EQ(current(), "CSplash_scene");
    const auto clip = CG::scenes->m_CurrentScene->m_pSceneClip;
    ASSERT_EQ(clip->numChildren(), 1);
    const auto picture = std::dynamic_pointer_cast<flash::display::Bitmap>(clip->getChildAt(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->x(), 0);
    EXPECT_EQ(picture->bitmapData()->width(), 64);
    EXPECT_FALSE(CProgress::GETSTRING("currScene").has_value());
    // The three seconds began when the splash was built, under the cover, before its arrival ended.
    seconds(2.5);
    EXPECT_EQ(current(), "CSplash_scene");
    EXPECT_FALSE(CG::scenes->m_bTransitionOn);
    seconds(0.5);
    EXPECT_TRUE(CG::scenes->m_bTransitionOn);
    framesUntilTitle(200);
    EXPECT_EQ(current(), "CTitle_scene");
    EXPECT_EQ(titleArrivals(), 1);
}

TEST_F(CSplash_sceneTest, AnEarlyPressGoesToTheTitleOnce) {
    writePicture();
    goTo("CSplash_scene");
    seconds(1);
    press(30, 15);
    frame();
    release(30, 15);
    EXPECT_TRUE(CG::scenes->m_bTransitionOn);
    for (int i = 0; i < 5; ++i) {
        press(30, 15);
        frame();
        release(30, 15);
        frame();
    }
    framesUntilTitle(200);
    ASSERT_EQ(current(), "CTitle_scene");
    const auto title = CG::scenes->m_CurrentScene;
    // The three seconds would have ended here: the delay no longer fires.
    seconds(3);
    EXPECT_EQ(CG::scenes->m_CurrentScene, title);
    EXPECT_FALSE(CG::scenes->m_bTransitionOn);
    EXPECT_EQ(titleArrivals(), 1);
    EXPECT_FALSE(tracedPart("already transistioning"));
}

TEST_F(CSplash_sceneTest, APressWhileTheSplashIsStillArrivingStillReachesTheTitle) {
    // Fault guarded: "dark" lets presses through; a press then stopped the delay and its request
    // was dropped as made while busy, so the splash never ended.
    writePicture();
    CG::scenes->GotoScene("CSplash_scene");
    while (current() != "CSplash_scene") frame();
    ASSERT_TRUE(CG::scenes->m_bTransitionOn);
    press(30, 15);
    frame();
    release(30, 15);
    framesUntilTitle(200);
    EXPECT_EQ(current(), "CTitle_scene");
    EXPECT_EQ(titleArrivals(), 1);
}

TEST_F(CSplash_sceneTest, WithoutThePictureTheGameGoesOnToTheTitle) {
    goTo("CSplash_scene");
    framesUntilTitle(200);
    EXPECT_EQ(current(), "CTitle_scene");
    EXPECT_TRUE(traced("CSplash_scene: no splash picture, going on to the title"));
}

} // namespace
