/*
 * Manages the layers as direct children of CG::root, found by name through getLayerRootClip, with
 * the work done on each layer's content clip from getLayer. m_layersArray mirrors the stacking
 * order and serves the containment search. Most operations fetch the content clip and return
 * quietly on null, leaving the lookup's trace to report the missing layer.
 */
#include "engine/CLayerManager.h"

#include "engine/CFunctions.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "platform/flash/utils/Trace.h"

namespace {

// Name of the child of a layer clip that marks the layer as flattened.
const char* FLATTENED = "flattened_layer";

} // namespace

CORECODE_METHODS(CLayerManager, corecode::CObject)

CLayerManager::ClipPtr CLayerManager::getContainerLayer(const flash::display::DisplayObject* obj) const {
    // Searched in creation order, so the lowest layer holding the object wins.
    for (const auto& layer : m_layersArray) {
        auto content = std::dynamic_pointer_cast<flash::display::MovieClip>(layer->getChildByName(CLayer::CONTENT));
        if (content && content->contains(obj)) return content;
    }
    return nullptr;
}

void CLayerManager::setFlattendState(const std::string& layerName, bool flattened) {
    const ClipPtr root = getLayerRootClip(layerName);
    const ClipPtr content = getLayer(layerName, true);
    if (!root || !content) return;
    const ObjectPtr flat = root->getChildByName(FLATTENED);
    // Flattening only hides the content while no "flattened_layer" child exists; unflattening acts
    // only when one does, removing it and showing the content again.
    if (flattened) {
        if (!flat) content->set_visible(false);
    } else if (flat) {
        root->removeChild(flat);
        content->set_visible(true);
    }
}

CLayerManager::ClipPtr CLayerManager::flattenLayerToBitmap(const std::string& layerName) {
    return getLayer(layerName, true);
}

void CLayerManager::showLayer(const std::string& layerName, bool show) {
    if (const ClipPtr content = getLayer(layerName, true)) content->set_visible(show);
}

bool CLayerManager::addChildToLayer(const ObjectPtr& obj, const std::string& layerName) {
    const ClipPtr content = getLayer(layerName, true);
    if (!content) return false;
    if (obj) content->addChild(obj);
    return true;
}

void CLayerManager::removeChildFromLayer(const flash::display::DisplayObject* obj, const std::string& layerName) {
    const ClipPtr content = getLayer(layerName, true);
    // The index check keeps an object that is not a direct child of the content from reaching
    // removeChild.
    if (content && obj && content->getChildIndex(obj) >= 0) content->removeChild(obj);
}

bool CLayerManager::layerContains(const std::string& layerName, const flash::display::DisplayObject* obj) const {
    const ClipPtr content = getLayer(layerName, true);
    return content && obj && content->contains(obj);
}

void CLayerManager::cleanLayer(const std::string& layerName) {
    const ClipPtr content = getLayer(layerName, true);
    if (!content) return;
    // Destructors run over the whole tree first, then children go from the front until the content
    // clip is empty; the content clip itself stays in place.
    CFunctions::CallDestructorOnAll(content.get());
    while (content->numChildren() > 0) content->removeChildAt(0);
}

void CLayerManager::enableMouseOnLayer(const std::string& layerName, bool enable) {
    const ClipPtr root = getLayerRootClip(layerName);
    if (!root) {
        flash::utils::trace("warning - enableMouseOnLayer failed : " + layerName);
        return;
    }
    // Set on the layer clip, not the content, so the content clip and everything in it stop
    // receiving the mouse.
    root->set_mouseChildren(enable);
    root->set_mouseEnabled(enable);
}

CLayerManager::ObjectPtr CLayerManager::getChildByLayerAndName(const std::string& layerName,
                                                               const std::string& childName) const {
    const ClipPtr content = getLayer(layerName, true);
    return content ? content->getChildByName(childName) : nullptr;
}

CLayerManager::ClipPtr CLayerManager::getLayer(const std::string& layerName, bool /*useRemoved*/) const {
    // The list of removed layers is never filled, so a layer without content gives null either way.
    const ClipPtr root = getLayerRootClip(layerName);
    if (!root) return nullptr;
    return std::dynamic_pointer_cast<flash::display::MovieClip>(root->getChildByName(CLayer::CONTENT));
}

CLayerManager::ClipPtr CLayerManager::getLayerRootClip(const std::string& layerName) const {
    // A missing root, a missing child and a child that is not a movie clip all give null with the
    // same warning.
    const flash::display::DisplayObjectPtr found = CG::root ? CG::root->getChildByName(layerName) : nullptr;
    auto clip = std::dynamic_pointer_cast<flash::display::MovieClip>(found);
    if (!clip) flash::utils::trace("WARNING: " + layerName + " is missing from layer manager.");
    return clip;
}

void CLayerManager::addLayer(const std::string& layerName) {
    if (!CG::root) {
        flash::utils::trace("WARNING: no game root to add the layer " + layerName + " to");
        return;
    }
    auto layer = flash::display::create<CLayer>(layerName);
    CG::root->addChild(layer);
    // Kept alongside the display list so getContainerLayer can walk layers in the order they were
    // stacked.
    m_layersArray.push_back(layer);
}
