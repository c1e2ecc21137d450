#pragma once
#include "platform/flash/display/DisplayObjectContainer.h"
#include "platform/flash/display/Graphics.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"

namespace flash::render {

// What a node draws, found without walking the class tree more than once per question.
struct NodeContent {
    // The drawing of a Shape or of a Sprite (a container's own drawing, below its children).
    static const display::Graphics* graphicsOf(const display::DisplayObject& o) {
        switch (o.kind()) {
            case display::DisplayKind::Shape: return &static_cast<const display::Shape&>(o).graphics();
            case display::DisplayKind::Bitmap: return nullptr;
            default:
                if (auto* s = dynamic_cast<const display::Sprite*>(&o)) return &s->graphics();
                return nullptr;
        }
    }
    // The children of a container (text and custom content may be containers too).
    static const display::DisplayObjectContainer* containerOf(const display::DisplayObject& o) {
        switch (o.kind()) {
            case display::DisplayKind::Shape:
            case display::DisplayKind::Bitmap: return nullptr;
            case display::DisplayKind::Container: return static_cast<const display::DisplayObjectContainer*>(&o);
            default: return dynamic_cast<const display::DisplayObjectContainer*>(&o);
        }
    }
};

} // namespace flash::render
