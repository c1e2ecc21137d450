/*
 * A named frame number, with defaulted equality on name and frame.
 */
#pragma once
#include <string>

namespace flash::display {

struct FrameLabel {
    std::string name;
    int frame = 0;
    bool operator==(const FrameLabel&) const = default;
};

} // namespace flash::display
