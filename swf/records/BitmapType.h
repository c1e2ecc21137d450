#pragma once

namespace swfnew::readingStructures {

// The kind of an image definition.
struct BitmapType {
    static constexpr int JPEG = 1;
    static constexpr int PNG = 2;
    static constexpr int GIF89A = 3;
};

} // namespace swfnew::readingStructures
