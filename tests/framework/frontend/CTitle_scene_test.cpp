// The title screen: its landscape drifts while the title text holds still; its reeds, sky and
// effects are built, and all of them stop when the screen goes.
#include "FrontEndTestEnv.h"

#include "engine/CMainTimer.h"
#include "framework/effects/CScrollingClouds.h"
#include "framework/effects/CWindController.h"
#include "framework/frontend/CTitleText.h"
#include "framework/frontend/CTitle_scene.h"

#include <algorithm>
#include <cmath>

namespace {

using CTitle_sceneTest = FrontEndTest;

// A location of the game, not of the front end.
class CPlainTest_scene : public CBaseLocation {
public:
    CPlainTest_scene() : CBaseLocation("CPlainTest_scene") {}
};

int callbacksNamed(const std::string& name) {
    const auto names = corecode::CMainTimer::callbackNames();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST_F(CTitle_sceneTest, TheTitleTextHoldsStillWhileTheLandscapeDrifts) {
    goTo("CTitle_scene");
    const auto title = scene<CTitle_scene>();
    ASSERT_NE(title, nullptr);
    const auto text = title->m_pTitleText->m_pClip;
    const auto atStart = text->localToGlobal({0, 0});
    double widest = 0;
    for (int i = 0; i < 3000; ++i) {
        frame();
        const auto now = text->localToGlobal({0, 0});
        ASSERT_NEAR(now.x, atStart.x, 1e-6) << "frame " << i;
        ASSERT_NEAR(now.y, atStart.y, 1e-6) << "frame " << i;
        widest = std::max(widest, std::abs(title->m_pSceneClip->x()));
        // The vertical drift is 0.36 of the horizontal one.
        ASSERT_NEAR(title->m_pSceneClip->y(), 0.36 * title->m_pSceneClip->x(), 1e-9);
    }
    EXPECT_GT(widest, 20);
    EXPECT_LE(widest, 33.0);
}

TEST_F(CTitle_sceneTest, TheDriftIsTheSumOfThreeSines) {
    EXPECT_DOUBLE_EQ(CTitle_scene::driftAt(0), 0);
    const double t = 100;
    EXPECT_DOUBLE_EQ(CTitle_scene::driftAt(t), 0.3 * std::sin(2.5) + 2 * std::sin(0.3) + std::sin(1.0));
}

TEST_F(CTitle_sceneTest, TheScreenIsBuiltAndStopsWhenLeft) {
    goTo("CTitle_scene");
    const auto title = scene<CTitle_scene>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(traced("switch to CTitle_scene"));
    EXPECT_TRUE(traced("added reeeds"));
    EXPECT_TRUE(traced("adding effects"));
    for (const auto& reed : {title->m_pReedController1, title->m_pReedController8}) {
        ASSERT_NE(reed, nullptr);
        EXPECT_NE(reed->m_pObject, nullptr);
    }
    EXPECT_EQ(callbacksNamed("CWindController"), 8);
    ASSERT_NE(title->m_pScrollingClouds, nullptr);
    EXPECT_EQ(title->m_pScrollingClouds->m_aClouds.size(), 1u);
    EXPECT_EQ(title->m_pScrollingClouds->parent(), child("titlebg").get());
    EXPECT_EQ(callbacksNamed("CSceneDustEffect"), 1);
    EXPECT_EQ(callbacksNamed("CRollingFogEffect"), 4);
    EXPECT_EQ(callbacksNamed("CLightEffect"), 1);
    EXPECT_EQ(callbacksNamed("titleScene"), 1);
    EXPECT_FALSE(CProgress::GETSTRING("currScene").has_value());

    goTo("CCredit_scene");
    frame();
    for (const char* name : {"titleScene", "CWindController", "CTitleTextEffect", "CScrollingClouds", "CFlyingBirds",
                             "CSceneDustEffect", "CRollingFogEffect", "CLightEffect"})
        EXPECT_EQ(callbacksNamed(name), 0) << name;
    EXPECT_TRUE(traced("switch from CTitle_scene"));
}

TEST_F(CTitle_sceneTest, TheGuiBarIsHiddenWhileTheTitleShows) {
    // As during play (the bar starts hidden until a scene shows it).
    CG::gui->m_pGuiClip->set_visible(true);
    goTo("CTitle_scene");
    EXPECT_FALSE(guiBarVisible());
    goTo("CCredit_scene");
    // The title shows it again on leaving; the credits hide it once more on arriving.
    EXPECT_FALSE(guiBarVisible());
    goTo("COptions_scene");
    goTo("CTitle_scene");
    CSceneManager::registerSceneClass<CPlainTest_scene>("CPlainTest_scene");
    goTo("CPlainTest_scene");
    EXPECT_TRUE(guiBarVisible());
}

} // namespace
