#pragma once
#include "platform/flash/display/DisplayObjectContainer.h"
#include "platform/flash/display/Graphics.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"

namespace platform::render {

// What a node draws, found without walking the class tree more than once per question.
struct NodeContent {
    // The drawing of a Shape or of a Sprite (a container's own drawing, below its children).
    static const flash::display::Graphics* graphicsOf(const flash::display::DisplayObject& o) {
        switch (o.kind()) {
            case flash::display::DisplayKind::Shape: return &static_cast<const flash::display::Shape&>(o).graphics();
            case flash::display::DisplayKind::Bitmap: return nullptr;
            default:
                if (auto* s = dynamic_cast<const flash::display::Sprite*>(&o)) return &s->graphics();
                return nullptr;
        }
    }
    // The children of a container (text and custom content may be containers too).
    static const flash::display::DisplayObjectContainer* containerOf(const flash::display::DisplayObject& o) {
        switch (o.kind()) {
            case flash::display::DisplayKind::Shape:
            case flash::display::DisplayKind::Bitmap: return nullptr;
            case flash::display::DisplayKind::Container:
                return static_cast<const flash::display::DisplayObjectContainer*>(&o);
            default: return dynamic_cast<const flash::display::DisplayObjectContainer*>(&o);
        }
    }
};

} // namespace platform::render
