#pragma once
#include <memory>
#include <string>

namespace flash::display {
class DisplayObject;
class Shape;
} // namespace flash::display
namespace flash::text {
class TextField;
}

// The pieces both monitors are drawn with, on the layer "fps".
namespace corecode::monitorpanel {

// A white rectangle put on the layer.
std::shared_ptr<flash::display::Shape> addBackground(double x, double y, double width, double height);
// Dark text in a field of that box, put on the layer above the rectangle.
std::shared_ptr<flash::text::TextField> addLabel(double x, double y, double width, double height,
                                                 const std::string& text);
// Off its parent, if it has one.
void remove(const std::shared_ptr<flash::display::DisplayObject>& obj);

} // namespace corecode::monitorpanel
