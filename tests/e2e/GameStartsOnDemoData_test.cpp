#include "engine/CLayerManager.h"
#include "engine/CSaveGame.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "engine/sound/CMusicAndAmbience.h"
#include "engine/sound/CSoundManager.h"
#include "platform/flash/net/SharedObjectSerializer.h"
#include "platform/flash/system/Runtime.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testsupport::GameHarness;

// Index of the first trace line containing the text after `from`, or -1.
long indexOf(const std::vector<std::string>& lines, const std::string& text, long from = 0) {
    for (long i = from; i < static_cast<long>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
}

TEST(GameStartsOnDemoData, TheStartUpRunsInOrderAndTheFrameLoopKeepsGoingWithoutAWarning) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    const auto firstFrame = flash::system::Runtime::instance().frameCount();
    game.runFrames(120);
    EXPECT_FALSE(game.exitRequested());
    EXPECT_EQ(flash::system::Runtime::instance().frameCount() - firstFrame, 120u);

    // The start-up, in its order: the fit, both libraries copied and loaded, then the music table
    // that only the second half of the start-up (after the effects library) reads.
    const std::vector<std::string>& t = game.traces();
    const long fit = indexOf(t, "CG.deviceWidth : 1363");
    const long assets = indexOf(t, "CAssetLoader : loadFromAppDataFolder : assets.swf", fit);
    const long effects = indexOf(t, "CAssetLoader : loadFromAppDataFolder : effect_assets_flash.swf", assets);
    const long ambience = indexOf(t, "m_nSizeOfAmbience: 2", effects);
    const long music = indexOf(t, "m_nSizeOfMusic: 3", ambience);
    EXPECT_GE(fit, 0);
    EXPECT_GT(assets, fit);
    EXPECT_GT(effects, assets);
    EXPECT_GT(ambience, effects);
    EXPECT_GT(music, ambience);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});

    EXPECT_EQ(game.layerNames(),
              (std::vector<std::string>{"scene", "transitions2", "diaries_blocker", "diaries", "bbt", "gui", "blocker",
                                        "dialogs", "mouse", "transitions", "console", "fps", "black_bars"}));
    EXPECT_EQ(game.librariesLoaded(), (std::vector<std::string>{"assets", "effect_assets_flash"}));
    // The mouse catcher of the assets library lies on its layer, under the input recorder's
    // hidden finger marker.
    ASSERT_NE(CG::layers, nullptr);
    const auto mouseLayer = CG::layers->getLayer("mouse");
    ASSERT_NE(mouseLayer, nullptr);
    ASSERT_EQ(mouseLayer->numChildren(), 2);
    EXPECT_EQ(mouseLayer->getChildAt(0), CG::mouse->m_pMouseClip);
    EXPECT_FALSE(mouseLayer->getChildAt(1)->visible());
}

TEST(GameStartsOnDemoData, ASceneWithMusicIsHeardThroughTheMixer) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    game.runFrames(10);
    EXPECT_EQ(game.soundsPlayed(), std::vector<std::string>{});
    ASSERT_NE(CG::musicAndAmbience, nullptr);
    // Until the scene manager exists, the scene is entered the way it will enter it.
    CG::musicAndAmbience->gotoScene("CTitle_scene");
    game.runFrames(30);
    const std::vector<std::string>& played = game.soundsPlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), "title.ogg"), played.end());
    EXPECT_GT(game.loudestSample(), 0.05f);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

TEST(GameStartsOnDemoData, TheSaveStoresAreWrittenIntoTheStorageFolder) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    // The start-up makes sure the storage folder exists by writing a small store.
    EXPECT_EQ(game.saveFiles().count("dummy.sol"), 1u);
    EXPECT_EQ(game.saveFiles().count("quillane_save.sol"), 0u);

    // A change of a registered tag (as the progress store will make) reaches the file on the next frame.
    ASSERT_NE(CG::savegame, nullptr);
    std::string progress = "currScene:sz:CCellar_scene";
    CG::savegame->registerSaveObject(
        "progress", [&] { return CSaveGame::Text(progress); }, [](const CSaveGame::Text&) {});
    CG::savegame->saveChanges();
    game.runFrames(1);
    const auto files = game.saveFiles();
    ASSERT_EQ(files.count("quillane_save.sol"), 1u);
    EXPECT_NE(files.at("quillane_save.sol").find("currScene%3Asz%3ACCellar_scene"), std::string::npos)
        << files.at("quillane_save.sol");
}

// Guards against the mouse's catcher being the engine's stand-in while the library has the symbol.
TEST(GameStartsOnDemoData, TheMouseCatcherIsTheLibrarySymbolOverTheLogicalArea) {
    GameHarness game;
    ASSERT_TRUE(game.boot());
    ASSERT_NE(CG::mouse, nullptr);
    const auto catcher = std::dynamic_pointer_cast<swfnew::movieclip2::MovieClip2>(CG::mouse->m_pMouseClip);
    ASSERT_NE(catcher, nullptr) << "the catcher is not a clip of the art library";
    const auto layer = CG::layers->getLayer("mouse");
    bool onMouseLayer = false;
    for (const auto* p = catcher->parent(); p; p = p->parent()) onMouseLayer = onMouseLayer || p == layer.get();
    EXPECT_TRUE(onMouseLayer);
    EXPECT_DOUBLE_EQ(catcher->alpha(), 0);
    EXPECT_DOUBLE_EQ(catcher->width(), 1363);
    EXPECT_DOUBLE_EQ(catcher->height(), 768);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

// Guards against the player's saved volumes being ignored by the real start-up.
TEST(GameStartsOnDemoData, TheSavedVolumesAreTheMasterVolumesFromTheStart) {
    GameHarness::Options options;
    options.storageFolder = GameHarness::scratchFolder("saved-volumes");
    flash::net::SharedObjectData persistent;
    persistent.set("persistent", "FULLSCREEN:b:0:musicVol:n:0.2:sfxVol:n:0.35");
    std::ofstream(options.storageFolder / "quillane_persistent_save.sol", std::ios::binary)
        << flash::net::SharedObjectSerializer::serialize(persistent);

    GameHarness game(options);
    ASSERT_TRUE(game.boot());
    EXPECT_DOUBLE_EQ(corecode::sound::CSoundManager::m_nMusicVolume, 0.2);
    EXPECT_DOUBLE_EQ(corecode::sound::CSoundManager::m_nSFXVolume, 0.35);
}

} // namespace
