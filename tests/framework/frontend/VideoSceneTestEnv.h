/*
 * Sets up the video scene tests on top of SceneTest: a 1363 by 768 device, a fake video player, a
 * CNativeVideo front, and plain clips of that size for the intro (with a skip_link child), the
 * outro, the cellar and the credits. The cellar and credit scenes are spy scenes, and constructed
 * counts their "construct" lines in the log. TearDown runs the base teardown first, then drops the
 * video front, then the fake player.
 */
#pragma once
#include "../SceneTestEnv.h"

#include "engine/extension/CNativeVideo.h"
#include "platform/backend/headless/FakeVideoPlayer.h"

#include <algorithm>
#include <memory>

// These are named char arrays rather than literals because CSpyScene takes the name as a template
// argument, and a string literal cannot be one.
inline constexpr char kCellar[] = "CCellar_scene";
inline constexpr char kCredit[] = "CCredit_scene";

// The video scenes with the fake player, the video front and the scenes they lead to played by spies.
class VideoSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        CG::deviceWidth = 1363;
        CG::deviceHeight = 768;
        fake = std::make_unique<platform::backend::FakeVideoPlayer>();
        CG::nativeVideos = corecode::create<extension::CNativeVideo>();
        loadAssets({demodata::clip("CIntroVideo_scene_mc", {0, 0, 1363, 768})
                        .withColor(0xFF000000)
                        .child("skip_link", demodata::clip("skip_link", {0, 0, 200, 100}), 0, 0),
                    demodata::clip("COutroVideo_scene_mc", {0, 0, 1363, 768}).withColor(0xFF000000),
                    demodata::clip("CCellar_scene_mc", {0, 0, 1363, 768}).withColor(0xFF405060),
                    demodata::clip("CCredit_scene_mc", {0, 0, 1363, 768}).withColor(0xFF605040)});
        registerScene<CSpyScene<kCellar>>(kCellar);
        registerScene<CSpyScene<kCredit>>(kCredit);
    }
    void TearDown() override {
        SceneTest::TearDown();
        CG::nativeVideos.reset();
        fake.reset();
    }

    static int constructed(const std::string& name) {
        return static_cast<int>(std::count(log().begin(), log().end(), "construct " + name));
    }
    // Frames until the scene is current while the change into it still runs.
    static bool framesUntilCurrentDuringChange(const std::string& name, int limit = 100) {
        // The check comes before each frame, so this returns true with no frame run if the scene
        // is already current mid-change, and false after limit frames otherwise.
        for (int i = 0; i < limit; ++i) {
            if (current() == name && CG::scenes->m_bTransitionOn) return true;
            frame();
        }
        return false;
    }

    std::unique_ptr<platform::backend::FakeVideoPlayer> fake;
};
