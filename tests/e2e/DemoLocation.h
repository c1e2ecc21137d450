#pragma once
// A small demo location built the way the game's locations are (scene, frame-saved object,
// hotspot, first-visit caption), on the demo data's "CDemoRoom_scene_mc" and
// "CDemoCloseup_scene_mc". Registered for tests only; no game scene leads here.
#include "engine/CFunctions.h"
#include "engine/CFunctionsb.h"
#include "engine/app/CClassDefs.h"
#include "engine/app/CG.h"
#include "engine/input/CLink.h"
#include "framework/CBaseLocation.h"
#include "framework/CBaseSaveFrameObject.h"
#include "framework/CBbtManager.h"
#include "framework/CSceneManager.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CItemInScene.h"
#include "platform/flash/utils/Trace.h"
#include "swf/timeline/MovieClip2.h"

#include <string>
#include <vector>

namespace demoscene {

// The chest: four states; nothing to wire in them.
class CFS_demoChest : public CBaseSaveFrameObject {
public:
    using CBaseSaveFrameObject::CBaseSaveFrameObject;
};

class CDemoRoom_scene : public CBaseLocation {
public:
    CDemoRoom_scene() : CBaseLocation("CDemoRoom_scene") {}
    void init() override {
        CBaseLocation::init();
        chest = corecode::create<CFS_demoChest>(CFunctionsb::getChildAsMovieClip(m_pSceneClip.get(), "FS_demoChest"));
        const std::weak_ptr<CDemoRoom_scene> weak = self<CDemoRoom_scene>();
        closeupLink = corecode::create<CLink>(CFunctionsb::getChildAsMovieClip(m_pSceneClip.get(), "closeup_link"), [] {
            ++linkPresses;
            CG::scenes->GotoScene("CDemoCloseup_scene");
        });
        // A hammer to pick up, and a lock that answers to it (the GUI bar's tests).
        hammer = corecode::create<CItemInScene>(CFunctionsb::getChildAsMovieClip(m_pSceneClip.get(), "demo_hammer"),
                                                "hammer");
        lockLink = corecode::create<CLink>(CFunctionsb::getChildAsMovieClip(m_pSceneClip.get(), "lock_link"), nullptr);
        lockLink->addDropCB("hammer", [](const std::string& item) { drops.push_back(item); });
        startFirstVisit("demoRoom_first", [weak] {
            if (const auto me = weak.lock()) me->showSceneBBt();
        });
    }
    void SwitchTo() override {
        flash::utils::trace("switch to " + m_szName);
        // A location shows the GUI bar, as the game's first location does.
        if (CG::gui && CG::gui->m_pGuiClip) CG::gui->m_pGuiClip->set_visible(true);
    }
    void showSceneBBt() {
        if (CG::bbt) CG::bbt->showText("demoRoom1");
    }
    void destructor() override {
        CFunctions::destroyMembers(chest, closeupLink, hammer, lockLink);
        CBaseLocation::destructor();
    }

    std::shared_ptr<CFS_demoChest> chest;
    std::shared_ptr<CLink> closeupLink;
    std::shared_ptr<CItemInScene> hammer;
    std::shared_ptr<CLink> lockLink;
    static inline int linkPresses = 0;
    // The items used on the lock, in order.
    static inline std::vector<std::string> drops;
};

class CDemoCloseup_scene : public CBaseLocation {
public:
    CDemoCloseup_scene() : CBaseLocation("CDemoCloseup_scene") {}
    void SwitchTo() override {
        flash::utils::trace("switch to " + m_szName);
        prebuildScenes({"CDemoRoom_scene"});
    }
};

// Registers both scenes at the next start-up's class step (call after making the harness).
inline void registerDemoLocations() {
    CDemoRoom_scene::linkPresses = 0;
    CDemoRoom_scene::drops.clear();
    CClassDefs::addClassList([] {
        CSceneManager::registerSceneClass<CDemoRoom_scene>("CDemoRoom_scene");
        CSceneManager::registerSceneClass<CDemoCloseup_scene>("CDemoCloseup_scene");
    });
}

} // namespace demoscene
