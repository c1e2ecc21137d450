// Ending the game the way the program does when the window closes (SIGTERM and the menu's Exit
// end the loop the same way): the whole game is torn down before main returns, in order, with the
// saves written; nothing is left for the static destructors.
#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBaseLocation.h"
#include "framework/CSceneManager.h"
#include "platform/tween/Tweener.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

using testsupport::GameHarness;

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct EndCase {
    const char* where;
    const char* scene;
    // What the player does there before closing the window.
    std::function<void(GameHarness&)> play;
    bool resumesThere; // the save names this scene to come back to
};

// Guards the crash at every quit after a location: the scene's dust effect, destroyed by the
// static destructors after the frame timer's list, used that list after it was freed.
TEST(GameEnd, ClosingTheWindowInAnySceneTearsTheGameDownWithTheSavesWritten) {
    const EndCase cases[] = {
        {"the title", "CTitle_scene", [](GameHarness&) {}, false},
        {"the cellar, with its dust", "CCellar_scene", [](GameHarness&) {}, true},
        {"the sink close-up, its water splashing", "CSink_scene",
         [](GameHarness& game) {
             game.click("scene/cold_link");
             game.runFor(200);
         },
         true},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.where);
        GameHarness game;
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(game.gotoScene(c.scene));
        c.play(game);
        game.runFrames(2);
        const std::weak_ptr<CBaseLocation> scene = CG::scenes->m_CurrentScene;
        ASSERT_FALSE(scene.expired());
        ASSERT_FALSE(corecode::CMainTimer::callbackNames().empty());

        game.closeWindow();

        EXPECT_TRUE(game.exitRequested());
        EXPECT_EQ(game.exitStatus(), 0);
        // Nothing of the game outlives the end: the scene, the engine's lists, the managers.
        EXPECT_TRUE(scene.expired());
        EXPECT_EQ(CG::scenes, nullptr);
        EXPECT_TRUE(corecode::CMainTimer::callbackNames().empty());
        EXPECT_TRUE(corecode::sound::CSoundManager::m_llSounds.empty());
        EXPECT_EQ(platform::tween::Tweener::activeCount(), 0u);
        // The save on its way is on disk, naming where to come back to.
        const std::string save = fileText(game.storageFolder() / "quillane_save.sol");
        EXPECT_FALSE(save.empty());
        EXPECT_EQ(save.find(c.scene) != std::string::npos, c.resumesThere) << "saved: " << save.size() << " bytes";
    }
}

} // namespace
