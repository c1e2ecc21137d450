/*
 * Base scene behaviour. The constructor fetches the scene clip from the asset loader and records
 * the scene as the resume point, addToStage puts the clip on the "scene" layer, and destructor
 * releases the clip, name and first-visit delay. startFirstVisit ties a progress flag to a delayed
 * CPause owned by the scene.
 */
#include "framework/CBaseLocation.h"

#include "engine/CFunctions.h"
#include "engine/CLayerManager.h"
#include "engine/CPause.h"
#include "engine/app/CG.h"
#include "framework/CProgress.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CBaseLocation, corecode::CObject, {"addToStage", corecode::method(&CBaseLocation::addToStage)},
                 {"SwitchFrom", corecode::method(&CBaseLocation::SwitchFrom)},
                 {"SwitchTo", corecode::method(&CBaseLocation::SwitchTo)})

namespace {
// The front-end screens are never the place to resume.
bool storesResumePoint(const std::string& name) {
    // Only these three exact names are excluded; every other scene name overwrites "currScene".
    return name != "CSplash_scene" && name != "CTitle_scene" && name != "COptions_scene";
}
} // namespace

CBaseLocation::CBaseLocation(std::string className) : m_szName(std::move(className)) {
    // For "CLobby_scene" this asks for "assets:CLobby_scene_mc"; without an asset loader the clip
    // stays null.
    if (CG::assetLoader) m_pSceneClip = CG::assetLoader->getMovieClip("assets:" + m_szName + "_mc");
    // Set even when the clip was not found.
    m_bSceneLoaded = true;
    if (storesResumePoint(m_szName)) CProgress::SETSTRING("currScene", m_szName);
}

void CBaseLocation::addToStage() {
    // A missing symbol was traced by the loader; there is nothing to show.
    if (!m_pSceneClip || !CG::layers) return;
    CG::layers->addChildToLayer(m_pSceneClip, "scene");
}

void CBaseLocation::destructor() {
    // The flag makes a second call return at once.
    if (m_bDestroyed) return;
    m_bDestroyed = true;
    // A delay cancelled here must also leave the update list.
    if (m_pFirstVisitPause) m_pFirstVisitPause->m_bDelete = true;
    // Releases the members in the order they are passed: clip, name, then the delay.
    CFunctions::destroyMembers(m_pSceneClip, m_szName, m_pFirstVisitPause);
}

void CBaseLocation::SwitchFrom() {}
void CBaseLocation::SwitchTo() {}

void CBaseLocation::startFirstVisit(const std::string& flag, std::function<void()> show) {
    // The flag is set before the delay starts, so leaving the scene within 600 ms still counts the
    // visit and `show` never runs on a later visit.
    if (CProgress::GETBOOL(flag, false)) return;
    CProgress::SETBOOL(flag, true);
    // An earlier pending delay is destroyed first, so at most one `show` is waiting.
    if (m_pFirstVisitPause) m_pFirstVisitPause->destructor();
    m_pFirstVisitPause = CPause::create(600, std::move(show));
}

void CBaseLocation::prebuildScenes(std::initializer_list<std::string> classNames) {
    if (!CG::assetLoader) return;
    for (const std::string& name : classNames)
        if (const auto clip = CG::assetLoader->getMovieClip("assets:" + name + "_mc")) clip->destructor();
}
