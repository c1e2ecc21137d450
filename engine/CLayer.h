#pragma once
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/MovieClip.h"

#include <memory>
#include <string>

// One named layer: a clip that holds exactly one child, the content clip "content_layer".
// Game objects go into the content clip, so clearing a layer never moves the layer itself.
class CLayer : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    static constexpr const char* CONTENT = "content_layer";

    explicit CLayer(const std::string& name);
    void init();

    bool bIsCoveringLayer = false;
};
