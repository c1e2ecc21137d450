#pragma once
#include "engine/CLayer.h"
#include "engine/reflect/CObject.h"

#include <memory>
#include <string>
#include <vector>

namespace flash::display {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
} // namespace flash::display

// The stack of named layers inside the game root, bottom to top in creation order. Layers are
// named exactly (case included); an unknown name leaves the warning trace
// "WARNING: <name> is missing from layer manager." and the operation does nothing.
class CLayerManager : public corecode::CObject {
    CORECODE_REFLECT
public:
    using ClipPtr = std::shared_ptr<flash::display::MovieClip>;
    using ObjectPtr = std::shared_ptr<flash::display::DisplayObject>;

    CLayerManager() = default;

    // The content clip of the lowest layer that holds the object at any depth, or null.
    virtual ClipPtr getContainerLayer(const flash::display::DisplayObject* obj) const;
    virtual void setFlattendState(const std::string& layerName, bool flattened);
    // The layer's content clip (no bitmap is made).
    virtual ClipPtr flattenLayerToBitmap(const std::string& layerName);
    virtual void showLayer(const std::string& layerName, bool show = true);
    // Puts the object on top of the layer's content; false when the layer does not exist.
    virtual bool addChildToLayer(const ObjectPtr& obj, const std::string& layerName);
    virtual void removeChildFromLayer(const flash::display::DisplayObject* obj, const std::string& layerName);
    virtual bool layerContains(const std::string& layerName, const flash::display::DisplayObject* obj) const;
    // Calls "destructor" down the layer's content, each container before its children, then
    // removes every child of the content clip.
    virtual void cleanLayer(const std::string& layerName);
    virtual void enableMouseOnLayer(const std::string& layerName, bool enable = true);
    virtual ObjectPtr getChildByLayerAndName(const std::string& layerName, const std::string& childName) const;
    // The layer's content clip, or null.
    virtual ClipPtr getLayer(const std::string& layerName, bool useRemoved = false) const;
    // The layer clip itself, or null.
    virtual ClipPtr getLayerRootClip(const std::string& layerName) const;
    // Adds a layer above all the others, inside CG::root.
    virtual void addLayer(const std::string& layerName);

    std::vector<std::shared_ptr<CLayer>> m_layersArray;
    std::vector<ClipPtr> m_removedLayersArray;
};
