/*
 * Builds the rectangle and label the monitors use and takes them off their parent again. Each
 * piece goes on the "fps" layer only when CG::layers exists; otherwise it is returned unattached.
 * A monitor calls addBackground() before addLabel(), so the label is added later than the
 * rectangle.
 */
#include "engine/devtools/MonitorPanel.h"

#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "platform/flash/display/Shape.h"

namespace corecode::monitorpanel {

std::shared_ptr<flash::display::Shape> addBackground(double x, double y, double width, double height) {
    auto shape = flash::display::create<flash::display::Shape>();
    shape->graphics().beginFill(0xFFFFFF, 1);
    shape->graphics().drawRect(x, y, width, height);
    shape->graphics().endFill();
    // Set so the overlay does not take mouse events meant for the game beneath it.
    shape->set_mouseEnabled(false);
    if (CG::layers) CG::layers->addChildToLayer(shape, "fps");
    return shape;
}

std::shared_ptr<flash::text::TextField> addLabel(double x, double y, double width, double height,
                                                 const std::string& text) {
    auto field = flash::display::create<flash::text::TextField>();
    // Placed at the origin here, then moved with set_x and set_y. The box size is truncated to
    // whole pixels, so 50 by 20 stays 50 by 20.
    field->init(0, 0, text, std::string("Arial"), 12, 0x000000, "left", false, false, int(width), int(height));
    field->set_x(x);
    field->set_y(y);
    field->set_mouseEnabled(false);
    if (CG::layers) CG::layers->addChildToLayer(field, "fps");
    return field;
}

void remove(const std::shared_ptr<flash::display::DisplayObject>& obj) {
    // A null object or one without a parent is ignored, so removing a piece twice, or one never
    // added, does nothing.
    if (obj && obj->parent()) obj->parent()->removeChild(obj.get());
}

} // namespace corecode::monitorpanel
