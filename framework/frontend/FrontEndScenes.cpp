/*
 * Registers each front-end scene class with the scene manager under its class name. For the title,
 * a class-registry factory is also added that hands back a scene built ahead by CTitlePreparation,
 * when there is one.
 */
#include "framework/frontend/FrontEndScenes.h"

#include "framework/CSceneManager.h"
#include "framework/frontend/CCredit_scene.h"
#include "framework/frontend/CIntroVideo_scene.h"
#include "framework/frontend/COptions_scene.h"
#include "framework/frontend/COutroVideo_scene.h"
#include "framework/frontend/CSplash_scene.h"
#include "framework/frontend/CTitlePreparation.h"
#include "framework/frontend/CTitle_scene.h"

namespace framework {

void registerFrontEndScenes() {
    CSceneManager::registerSceneClass<CSplash_scene>("CSplash_scene");
    CSceneManager::registerSceneClass<CTitle_scene>("CTitle_scene");
    // The title built ahead, when it was, is the one the scene manager gets.
    corecode::ClassRegistry::add("CTitle_scene", []() -> std::shared_ptr<corecode::IReflect> {
        if (auto prepared = CTitlePreparation::take()) return prepared;
        // When nothing was prepared, a fresh scene is made, and its SwitchTo builds the art.
        return corecode::create<CTitle_scene>();
    });
    CSceneManager::registerSceneClass<COptions_scene>("COptions_scene");
    CSceneManager::registerSceneClass<CCredit_scene>("CCredit_scene");
    CSceneManager::registerSceneClass<CIntroVideo_scene>("CIntroVideo_scene");
    CSceneManager::registerSceneClass<COutroVideo_scene>("COutroVideo_scene");
}

} // namespace framework
