#pragma once
#include "engine/CFunctionsb.h"
#include "engine/app/CG.h"
#include "framework/CBaseLocation.h"
#include "framework/CBaseSaveFrameObject.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "framework/dialogs/CHintManager.h"
#include "framework/frontend/FrontEndScenes.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"
#include "platform/flash/display/MovieClip.h"
#include "swf/timeline/MovieClip2.h"
#include "tests/framework/effects/EffectsTestEnv.h"
#include "tools/demo-data/DemoAreas.h"

#include <memory>
#include <string>

// The front-end screens on the demo data's own symbols (title, options, credits and the effects'
// images), with the scene manager, the progress store and the caption bar made, and the
// front-end scenes registered.
class FrontEndTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        makeTexts("<texts/>");
        makeProgress();
        makeCaptions();
        makeScenes();
        framework::registerFrontEndScenes();
        const demodata::AreaData area = demodata::frameworkArea();
        loadLibraries(area.assets, area.effects);
        CG::gui = corecode::create<CGui>();
        CG::hintManager = corecode::create<CHintManager>();
    }
    void TearDown() override {
        if (CG::gui) CG::gui->destructor();
        if (CG::hintManager) CG::hintManager->destructor();
        EffectsTest::TearDown();
    }
    static bool guiBarVisible() { return CG::gui && CG::gui->m_pGuiClip && CG::gui->m_pGuiClip->visible(); }

    // Asks for the scene and runs frames until the manager is free; the frames it took.
    static int goTo(const std::string& scene, int limit = 400) {
        CG::scenes->GotoScene(scene);
        return framesUntilFree(limit);
    }
    template <class T>
    static std::shared_ptr<T> scene() {
        return std::dynamic_pointer_cast<T>(CG::scenes->m_CurrentScene);
    }
    // A named descendant of the current scene's clip, found along a path "a/b/c".
    static std::shared_ptr<flash::display::MovieClip> child(const std::string& path) {
        std::shared_ptr<flash::display::MovieClip> at =
            CG::scenes->m_CurrentScene ? CG::scenes->m_CurrentScene->m_pSceneClip : nullptr;
        std::size_t start = 0;
        while (at && start <= path.size()) {
            const std::size_t end = path.find('/', start);
            const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            at = std::dynamic_pointer_cast<flash::display::MovieClip>(at->getChildByName(name));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return at;
    }
    // Presses and releases at the centre of the object, one frame each.
    static void clickOn(const std::shared_ptr<flash::display::DisplayObject>& obj) {
        ASSERT_NE(obj, nullptr);
        const auto b = obj->getBounds(stage().get());
        press(b.x + b.width / 2, b.y + b.height / 2);
        frame();
        release(b.x + b.width / 2, b.y + b.height / 2);
        frame();
    }
    // Seconds of frames.
    static void seconds(double s) {
        const int n = static_cast<int>(std::lround(s * 60));
        for (int i = 0; i < n; ++i) frame();
    }
};
