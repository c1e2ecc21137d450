#pragma once
#include "engine/CObjectUpdateList.h"
#include "engine/CSaveGame.h"
#include "engine/CTextTagReader.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBbtManager.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "framework/FrameworkStartup.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/engine/input/InputTestEnv.h"
#include "tools/demo-data/LibraryWriter.h"

#include <memory>
#include <string>
#include <vector>

// The engine's game root, layers, main timer and mouse (InputTest), plus the update list and both
// save stores in a scratch folder. The framework's managers are made by the test that needs them,
// and art comes from a library written from demo-data symbol tables.
class FrameworkTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        framework::resetState();
        corecode::sound::CSoundManager::init();
        CG::updatelist = corecode::create<CObjectUpdateList>();
        openStores();
    }
    void TearDown() override {
        if (CG::scenes) CG::scenes->destructor();
        if (CG::bbt) CG::bbt->destructor();
        framework::resetState();
        InputTest::TearDown();
    }

    static void openStores() {
        CG::savegame = corecode::create<CSaveGame>("quillane_save");
        CG::persSavegame = corecode::create<CSaveGame>("quillane_persistent_save");
    }
    static void makeProgress() { CG::progress = corecode::create<CProgress>(); }
    static void makeCaptions() { CG::bbt = corecode::create<CBbtManager>(); }
    static void makeScenes() { CG::scenes = corecode::create<CSceneManager>(); }
    // Update-list passes (frames) until the manager is free, at most `limit`.
    static int framesUntilFree(int limit = 400) {
        int n = 0;
        while (CG::scenes->m_bTransitionOn && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
    static std::string current() { return CG::scenes->m_CurrentScene ? CG::scenes->m_szCurrentScene : ""; }
    static void makeTexts(const std::string& xml) {
        CG::textloader = corecode::create<CTextTagReader>();
        CG::textloader->loadXMLText(xml, "test texts");
    }

    // The library "assets" made of these clips (no captions drawn on them).
    static void loadAssets(const std::vector<demodata::ClipSpec>& clips) {
        demodata::LibrarySymbols symbols;
        for (auto c : clips) symbols.clips.push_back(plain(c));
        demodata::LibraryWriter writer("assets.swf");
        writer.add(symbols, "test");
        std::vector<uint8_t> bytes = writer.build();
        ASSERT_FALSE(bytes.empty()) << ::testing::PrintToString(writer.errors());
        CG::assetLoader = std::make_shared<corecode::CAssetLoader>();
        ASSERT_NE(CG::assetLoader->loadSwfFromByteArray(std::move(bytes), "assets", nullptr), nullptr);
    }

    static std::shared_ptr<swfnew::movieclip2::MovieClip2> clipOf(const std::string& symbol) {
        return CG::assetLoader ? CG::assetLoader->getMovieClip("assets:" + symbol) : nullptr;
    }

    // Runs n frames of the platform loop, one frame's time each.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

private:
    static demodata::ClipSpec plain(demodata::ClipSpec c) {
        c.caption = false;
        for (auto& child : c.children) child.clip = plain(child.clip);
        return c;
    }
};
