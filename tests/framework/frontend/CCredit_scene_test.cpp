// The credits: the animation runs to its end label, then the game is cleared (the options stay)
// and the title comes back.
#include "FrontEndTestEnv.h"

#include <string>
#include <vector>

#include "framework/CBacklink.h"
#include "framework/CSimpleAnim.h"
#include "framework/frontend/CCredit_scene.h"
#include "framework/frontend/CTitleText.h"

namespace {

using CCredit_sceneTest = FrontEndTest;

TEST_F(CCredit_sceneTest, TheEndOfTheCreditsClearsTheGameButKeepsTheOptions) {
    CProgress::SETFRAME("FS_startBtn", 2, false);
    CProgress::SETBOOL("cellar_first", true);
    CProgress::SETVAL("sfxVol", 0.8, true);
    CProgress::SETBOOL("FULLSCREEN", false, true);
    CG::gui->m_pInventory->addItem("knife");
    goTo("CCredit_scene");
    EXPECT_FALSE(guiBarVisible());
    // Nothing lies behind the credits.
    EXPECT_FALSE(CG::gui->m_pBacklink->m_szSceneName.has_value());
    ASSERT_EQ(current(), "CCredit_scene");
    EXPECT_EQ(CProgress::GETSTRING("currScene"), "CCredit_scene");
    EXPECT_TRUE(traced("switch to CCredit_scene"));
    const auto credits = scene<CCredit_scene>();
    ASSERT_NE(credits->m_pCreditAnim, nullptr);
    ASSERT_NE(credits->m_pCreditAnim->m_pClip, nullptr);
    // The animation plays to its last frame, labelled "cbEnd".
    frames(200);
    EXPECT_EQ(current(), "CCredit_scene");
    EXPECT_EQ(CProgress::GETFRAME("FS_startBtn"), 2);
    int more = 0;
    while (!CG::scenes->m_bTransitionOn && more < 100) {
        frame();
        ++more;
    }
    // 240 frames from its start, which came under the cover of the arrival.
    EXPECT_GT(more, 10);
    EXPECT_LT(more, 40);
    framesUntilFree();
    EXPECT_EQ(current(), "CTitle_scene");
    EXPECT_FALSE(CProgress::GETBOOL("cellar_first"));
    EXPECT_TRUE(CG::gui->m_pInventory->m_aItems.empty());
    EXPECT_TRUE(tracedPart("Resetting the hints availability!"));
    EXPECT_FALSE(CProgress::GETSTRING("currScene").has_value());
    EXPECT_EQ(CProgress::GETVAL("sfxVol", -1, true), 0.8);
    EXPECT_FALSE(CProgress::GETBOOL("FULLSCREEN", true, true));
    // A new game starts with the opening video.
    EXPECT_EQ(CTitleText::playTarget(), "CIntroVideo_scene");
}

TEST_F(CCredit_sceneTest, TheBucketShowsOnlyToAPlayerWhoCarriesIt) {
    struct Case {
        std::vector<std::string> items;
        bool shown;
    };
    const Case cases[] = {{{}, false}, {{"knife"}, false}, {{"bucket"}, true}, {{"knife", "bucket", "rope"}, true}};
    for (const Case& c : cases) {
        CG::gui->m_pInventory->empty();
        for (const auto& item : c.items) CG::gui->m_pInventory->addItem(item);
        goTo("CCredit_scene");
        const auto bucket = child("anim/credit_sym/bucket");
        ASSERT_NE(bucket, nullptr);
        EXPECT_EQ(bucket->visible(), c.shown) << ::testing::PrintToString(c.items);
        goTo("COptions_scene");
    }
}

} // namespace
