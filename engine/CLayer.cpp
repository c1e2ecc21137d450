/*
 * Names the layer at construction and, in init, adds its single content clip.
 */
#include "engine/CLayer.h"

CORECODE_METHODS(CLayer, corecode::IReflect)

CLayer::CLayer(const std::string& name) { set_name(name); }

void CLayer::init() {
    auto content = flash::display::create<flash::display::MovieClip>();
    content->set_name(CONTENT);
    addChild(content);
}
