#include "framework/gui/CInventoryItem.h"

#include "engine/app/CG.h"
#include "swf/CAssetLoader.h"
#include "swf/CSwf.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CInventoryItem, corecode::CObject, {"destructor", corecode::method(&CInventoryItem::destructor)})

CInventoryItem::CInventoryItem(std::string name) : m_szName(std::move(name)) {
    // An empty name (the piece after the last ":" of a saved list) names no symbol; asking the
    // library for "_item" would only add a second warning.
    if (!m_szName.empty() && CG::assetLoader) m_pItemMC = CG::assetLoader->getMovieClip("assets:" + m_szName + "_item");
}

bool CInventoryItem::pictureExists(const std::string& name) {
    if (name.empty() || !CG::assetLoader) return false;
    const auto& libraries = CG::assetLoader->libraries();
    const auto it = libraries.find("assets");
    return it != libraries.end() && it->second && it->second->getObjectFromDictionaryByName(name + "_item");
}

void CInventoryItem::destructor() {
    if (!m_pItemMC) return;
    if (auto* parent = m_pItemMC->parent()) parent->removeChild(m_pItemMC.get());
    m_pItemMC->destructor();
    m_pItemMC = nullptr;
}
