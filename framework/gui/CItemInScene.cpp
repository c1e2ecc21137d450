/*
 * An item lying in a scene is a clip plus a name. init() reads the "<name>_collected" progress
 * flag and either hides the clip or registers a mouse-down listener on it. A press runs onClick(),
 * which adds the name to the inventory, hides the clip, sets the flag, unregisters the listener,
 * shows the "found" caption, runs the pick-up callback and plays the find sound. destructor()
 * unregisters the listener and drops the clip and the callback.
 */
#include "framework/gui/CItemInScene.h"

#include "engine/CTextTagReader.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBbtManager.h"
#include "framework/CProgress.h"
#include "framework/gui/CGui.h"
#include "framework/gui/CInventory.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CItemInScene, corecode::CObject, {"destructor", corecode::method(&CItemInScene::destructor)})

namespace {
// Without a text loader the tag itself is shown.
std::string text(const std::string& tag) { return CG::textloader ? CG::textloader->getText(tag) : tag; }
} // namespace

CItemInScene::CItemInScene(std::shared_ptr<flash::display::MovieClip> clip, std::string name)
    : m_pClip(std::move(clip)), m_szName(std::move(name)) {}

corecode::MouseFunc CItemInScene::clickFunc() {
    // Binds onClick to this object's shared self; init, onClick and destructor each build one to
    // register or unregister.
    return corecode::MouseFunc::bind<&CItemInScene::onClick>(self<CItemInScene>());
}

void CItemInScene::init() {
    // The flag lives in the saved progress, so it outlasts this object and every later build of
    // the scene.
    m_bCollected = CProgress::GETBOOL(m_szName + "_collected");
    if (m_bCollected) {
        if (m_pClip) m_pClip->set_visible(false);
        return;
    }
    // Without a clip there is nothing to press (the registration would fall back to the root).
    if (CG::mouse && m_pClip) CG::mouse->registerMDownListener(m_pClip, clickFunc());
}

void CItemInScene::setCB(PickUpFunc func) { m_pCBFunc = std::move(func); }

void CItemInScene::onClick(const corecode::SelectedItem& /*item*/) {
    // A press that still arrives after pick-up adds nothing a second time.
    if (m_bCollected) return;
    if (CG::gui && CG::gui->m_pInventory) CG::gui->m_pInventory->addItem(m_szName);
    if (m_pClip) m_pClip->set_visible(false);
    m_bCollected = true;
    CProgress::SETBOOL(m_szName + "_collected", true);
    if (CG::mouse && m_pClip) CG::mouse->unregisterMDownListener(m_pClip, clickFunc());

    std::string caption = text("youFound");
    std::string itemName = text("item_" + m_szName);
    // An item missing from the text table is still named, by its own name.
    if (itemName.empty()) itemName = m_szName;
    // Example: caption "You found ITEMNAME" and item "key" give "You found key"; only the first
    // marker is replaced, and a caption without one shows as it is.
    if (const std::size_t at = caption.find("ITEMNAME"); at != std::string::npos)
        caption.replace(at, std::string("ITEMNAME").size(), itemName);
    if (CG::bbt) CG::bbt->showTextString(caption);

    // A copy: the callback may dispose this item (and so clear the field).
    if (const PickUpFunc cb = m_pCBFunc) cb();
    // Arguments are id, loops 0, volume 1, pan 0, path and the group "option".
    corecode::sound::CSoundManager::playSound("find_item", 0, 1, 0, "SFX/shared/find_item.ogg", "option");
}

void CItemInScene::destructor() {
    // May run after onClick has already unregistered the same listener.
    if (CG::mouse && m_pClip) CG::mouse->unregisterMDownListener(m_pClip, clickFunc());
    m_pClip = nullptr;
    m_pCBFunc = nullptr;
}
