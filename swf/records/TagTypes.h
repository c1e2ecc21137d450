#pragma once

namespace swfnew::readingStructures {

// Tag codes; 128 is the engine's own image tag (a JPEG with a raw alpha plane).
struct TagTypes {
    static constexpr int TAG_END = 0;
    static constexpr int TAG_SHOW_FRAME = 1;
    static constexpr int TAG_DEFINE_SHAPE = 2;
    static constexpr int TAG_PLACE_OBJECT = 4;
    static constexpr int TAG_REMOVE_OBJECT = 5;
    static constexpr int TAG_DEFINE_BITS = 6;
    static constexpr int TAG_DEFINE_JPEG_TABLES = 8;
    static constexpr int TAG_DO_ACTION = 12;
    static constexpr int TAG_DEFINE_BITS_LOSSLESS = 20;
    static constexpr int TAG_DEFINE_BITS_JPEG_2 = 21;
    static constexpr int TAG_DEFINE_SHAPE2 = 22;
    static constexpr int TAG_PLACE_OBJECT_2 = 26;
    static constexpr int TAG_REMOVE_OBJECT_2 = 28;
    static constexpr int TAG_DEFINE_SHAPE3 = 32;
    static constexpr int TAG_DEFINE_BITS_JPEG_3 = 35;
    static constexpr int TAG_DEFINE_BITS_LOSSLESS_2 = 36;
    static constexpr int TAG_DEFINE_EDIT_TEXT = 37;
    static constexpr int TAG_DEFINE_SPRITE = 39;
    static constexpr int TAG_DEFINE_FRAME_LABEL = 43;
    static constexpr int TAG_EXPORT_ASSETS = 56;
    static constexpr int TAG_DEFINEVIDEOSTREAM = 60;
    static constexpr int TAG_DEFINEVIDEOFRAME = 61;
    static constexpr int TAG_PLACE_OBJECT_3 = 70;
    static constexpr int TAG_SYMBOLCLASS = 76;
    static constexpr int TAG_DEFINE_DOABC = 82;
    static constexpr int TAG_DEFINE_SHAPE4 = 83;
    static constexpr int TAG_DEFINE_SCENE_AND_LABEL = 86;
    static constexpr int TAG_DEFINE_FONT_NAME = 88;
    static constexpr int TAG_DEFINE_BITS_JPEG_5 = 128;

    // A readable name for error texts ("DefineSprite", "tag 99" for codes the engine does not know).
    static const char* name(int code);
};

} // namespace swfnew::readingStructures
