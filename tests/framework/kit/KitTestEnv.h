#pragma once
#include "tests/framework/FrameworkTestEnv.h"

#include "engine/CFunctionsb.h"
#include "engine/CMainTimer.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"
#include "framework/gui/CInventoryItem.h"
#include "tools/demo-data/GuiSymbols.h"

#include <algorithm>
#include <string>

// The framework's managers and a library with a three-state box for the kit's frame objects:
// state 1 has the hotspot "open_link", state 2 the 10-frame animation "anim" (end callback on
// its last frame), state 3 the hotspot "done_link"; "always_link" exists in every state.
class KitTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        makeTexts("<texts><kit1>A kit room.</kit1><kit2>Nothing here.</kit2></texts>");
        makeProgress();
        makeCaptions();
        makeScenes();
        using demodata::clip;
        const auto box =
            clip("FS_box", {0, 0, 300, 200})
                .withFrames(3)
                .child("open_link", clip("open_link", {0, 0, 100, 100}), 0, 0, 1, 1)
                .child("anim", clip("anim", {0, 0, 100, 100}).withFrames(10).label(10, "cbEnd"), 0, 0, 2, 2)
                .child("done_link", clip("done_link", {0, 0, 100, 100}), 0, 0, 3, 3)
                .child("always_link", clip("always_link", {0, 0, 50, 50}), 200, 100);
        std::vector<demodata::ClipSpec> clips{
            clip("CKitRoom_scene_mc", {0, 0, 1363, 768})
                .child("FS_box", box, 400, 300)
                .child("note_link", clip("note_link", {0, 0, 100, 100}), 50, 50)
                .child("closeup_link", clip("closeup_link", {0, 0, 100, 100}), 50, 500),
            clip("CKitCloseup_scene_mc", {0, 0, 1363, 768}),
            clip("CKitBox_mc", {0, 0, 10, 10}).child("FS_box", box, 0, 0)};
        if (!withGui()) {
            loadAssets(clips);
            return;
        }
        // The GUI bar on the demo data's art, shown as a location shows it.
        CCustomButton::setSoundPlayer([](auto&&...) {});
        demodata::AreaData art;
        demodata::addGuiSymbols(art);
        clips.insert(clips.end(), art.assets.clips.begin(), art.assets.clips.end());
        loadAssets(clips);
        CG::gui = corecode::create<CGui>();
        ASSERT_NE(CG::gui->m_pGuiClip, nullptr);
        CG::gui->m_pGuiClip->set_visible(true);
    }
    void TearDown() override {
        if (CG::gui) CG::gui->destructor();
        CG::gui = nullptr;
        FrameworkTest::TearDown();
    }

    virtual bool withGui() const { return false; }

    // A fresh box on the stage, outside any scene.
    std::shared_ptr<flash::display::MovieClip> boxClip() {
        holder = clipOf("CKitBox_mc");
        CG::layers->addChildToLayer(holder, "scene");
        return CFunctionsb::getChildAsMovieClip(holder.get(), "FS_box");
    }
    void clickChild(const std::shared_ptr<flash::display::MovieClip>& parent, const std::string& name) {
        const auto c = CFunctionsb::getChildAsMovieClip(parent.get(), name);
        ASSERT_NE(c, nullptr) << name;
        const auto r = c->getBounds(stage().get());
        press(r.x + r.width / 2, r.y + r.height / 2);
        release(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Changes scene and waits until the change is over.
    static void go(const std::string& scene) {
        CG::scenes->GotoScene(scene);
        for (int i = 0; i < 400 && CG::scenes->m_bTransitionOn; ++i) frame();
        ASSERT_EQ(CG::scenes->m_szCurrentScene, scene);
    }
    static int timerCount(const std::string& name) {
        const auto names = corecode::CMainTimer::callbackNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    std::shared_ptr<swfnew::movieclip2::MovieClip2> holder;
};
