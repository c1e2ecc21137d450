/*
 * Numbers the kinds of character definition; CDictionaryObject's constructor takes one as its base
 * type, defaulting to TYPE_UNKNOWN (0).
 */
#pragma once

namespace swfnew::dictionaryObjects {

// The kinds of character definitions.
struct CDictionaryObjectTypes {
    static constexpr int TYPE_UNKNOWN = 0;
    static constexpr int TYPE_MOVIECLIP = 1;
    static constexpr int TYPE_IMAGE = 2;
    static constexpr int TYPE_SHAPE = 3;
    static constexpr int TYPE_TEXTFIELD = 4;
    static constexpr int TYPE_VIDEO = 5;
    static constexpr int TYPE_FONTNAME = 6;
    static constexpr int TYPE_ABC = 7;
};

} // namespace swfnew::dictionaryObjects
