#pragma once
#include "tools/demo-data/AreaData.h"

#include <cctype>
#include <string>
#include <vector>

// Placeholder art shared by the combination puzzles: label strips that show one symbol per frame
// in large type, and the rolling dial clip of the safe and the puzzle box.
namespace demodata::puzzleart {

inline std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// One frame per symbol, labelled with the symbol in lower case and showing it upper case.
inline ClipSpec labelStrip(const std::string& name, const std::vector<std::string>& symbols, Box box, uint32_t color) {
    ClipSpec strip =
        clip(name, box).withColor(0x00000000).withoutCaption().withFrames(static_cast<int>(symbols.size()));
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        strip.label(frame, lower(symbols[i]));
        strip.child("s" + std::to_string(frame), clip(symbols[i], box).withColor(color).captioned(symbols[i]), 0, 0,
                    frame, frame);
    }
    return strip;
}

// A combination dial: rests on frame 2; "up" (frames 3..7) and "down" (8..12) roll back to it.
// The shown symbol sits in the middle, brighter than its neighbours above and below.
inline ClipSpec dialClip(const std::string& name, const std::vector<std::string>& symbols, const std::string& text,
                         const std::string& above, const std::string& below) {
    return clip(name, {0, 0, 84, 216})
        .withColor(0xFF1E2228)
        .withoutCaption()
        .withFrames(12)
        .label(2, "stop")
        .label(3, "up")
        .label(7, "goStop2")
        .label(8, "down")
        .label(12, "goStop2")
        .child(above, labelStrip(above, symbols, {0, 0, 72, 60}, 0xFF5B6470), 6, 6)
        .child(text, labelStrip(text, symbols, {0, 0, 72, 84}, 0xFFE8D9A8), 6, 66)
        .child(below, labelStrip(below, symbols, {0, 0, 72, 60}, 0xFF5B6470), 6, 150);
}

} // namespace demodata::puzzleart
