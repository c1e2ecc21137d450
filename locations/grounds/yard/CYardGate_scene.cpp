#include "locations/grounds/yard/CYardGate_scene.h"

#include "engine/CPause.h"
#include "framework/CProgress.h"
#include "framework/CSimpleAnim.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/grounds/GroundsNames.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CYardGate_scene, kit::Location, {"onHandle", corecode::method(&CYardGate_scene::onHandle)},
                 {"onKeyDrop", corecode::method(&CYardGate_scene::onKeyDrop)},
                 {"onLockClick", corecode::method(&CYardGate_scene::onLockClick)})

using namespace grounds;

namespace {
const kit::Sound kUnlock{"unlock_once", "SFX/shared/unlock_once.ogg"};
const kit::Sound kPullRing{"door_pull_ring", "SFX/shared/door_pull_ring.ogg"};
constexpr const char* kKeyDropped = "gateKeyDropped";
} // namespace

CYardGate_scene::CYardGate_scene() : Location(scene::YardGate) {}

kit::SceneTable CYardGate_scene::table() {
    kit::noteSceneTarget(scene::Yard);
    return kit::SceneTable()
        .back(scene::Yard)
        .link("key_link", [this] { onLockClick(); })
        .drop(item::gateKey, [this] { onKeyDrop(); })
        .link("handle_link", [this] { onHandle(); })
        .prebuild({scene::Yard});
}

void CYardGate_scene::init() {
    kit::Location::init();
    // Both wait for the player: the handle until pulled, the key until it turns. A key turned on
    // an earlier visit rests turned in the padlock instead of turning again.
    if (const auto handle = child("handle")) {
        handle->gotoAndStop(1);
        m_pHandle = keep(corecode::create<CSimpleAnim>(handle));
    }
    if (const auto key = child("key")) {
        const bool dropped = CProgress::GETBOOL(kKeyDropped);
        key->gotoAndStop(dropped ? key->totalFrames() : 1);
        key->set_visible(dropped);
        m_pKey = keep(corecode::create<CSimpleAnim>(key));
    }
}

void CYardGate_scene::destructor() {
    if (destroyed()) return;
    m_pPause = nullptr; // kept: the scene cancels it with the rest
    m_pHandle = nullptr;
    m_pKey = nullptr;
    kit::Location::destructor();
}

bool CYardGate_scene::keyInLock() const { return m_pKey && m_pKey->m_pClip && m_pKey->m_pClip->visible(); }

void CYardGate_scene::onLockClick() { kit::showCaption("yard2"); }

void CYardGate_scene::onKeyDrop() {
    kit::retireHint(71);
    if (m_pKey && m_pKey->m_pClip) m_pKey->m_pClip->set_visible(true);
    CProgress::SETBOOL(kKeyDropped, true);
    kit::removeItem(item::gateKey);
    if (m_pKey && m_pKey->m_pClip) m_pKey->m_pClip->gotoAndPlay(1);
    kit::play(kUnlock);
}

void CYardGate_scene::onHandle() {
    // One way out: a second pull while the gate opens rings again but asks for no second
    // scene change.
    if (keyInLock() && !m_pPause) {
        CProgress::SETFRAME("FS_yardGate", 2);
        m_pPause = after(700, [] { kit::gotoScene(scene::Yard); });
    }
    if (m_pHandle && m_pHandle->m_pClip) m_pHandle->m_pClip->gotoAndPlay(1);
    kit::play(kPullRing);
}
