/*
 * Maps a tag code to the fixed name text used in messages. Each case returns a string literal, so
 * the pointer stays valid for the whole run and the caller must not free it. Codes that are not
 * listed get the single text "unknown tag", whether they fall between the listed codes or are
 * negative, so the result cannot tell two unknown codes apart.
 */
#include "swf/records/TagTypes.h"

namespace swfnew::readingStructures {

const char* TagTypes::name(int code) {
    switch (code) {
        case TAG_END: return "End";
        case TAG_SHOW_FRAME: return "ShowFrame";
        case TAG_DEFINE_SHAPE: return "DefineShape";
        case TAG_PLACE_OBJECT: return "PlaceObject";
        case TAG_REMOVE_OBJECT: return "RemoveObject";
        case TAG_DEFINE_BITS: return "DefineBits";
        case TAG_DEFINE_JPEG_TABLES: return "JPEGTables";
        case TAG_DO_ACTION: return "DoAction";
        case TAG_DEFINE_BITS_LOSSLESS: return "DefineBitsLossless";
        case TAG_DEFINE_BITS_JPEG_2: return "DefineBitsJPEG2";
        case TAG_DEFINE_SHAPE2: return "DefineShape2";
        case TAG_PLACE_OBJECT_2: return "PlaceObject2";
        case TAG_REMOVE_OBJECT_2: return "RemoveObject2";
        case TAG_DEFINE_SHAPE3: return "DefineShape3";
        case TAG_DEFINE_BITS_JPEG_3: return "DefineBitsJPEG3";
        case TAG_DEFINE_BITS_LOSSLESS_2: return "DefineBitsLossless2";
        case TAG_DEFINE_EDIT_TEXT: return "DefineEditText";
        case TAG_DEFINE_SPRITE: return "DefineSprite";
        case TAG_DEFINE_FRAME_LABEL: return "FrameLabel";
        case TAG_EXPORT_ASSETS: return "ExportAssets";
        case TAG_DEFINEVIDEOSTREAM: return "DefineVideoStream";
        case TAG_DEFINEVIDEOFRAME: return "DefineVideoFrame";
        case TAG_PLACE_OBJECT_3: return "PlaceObject3";
        case TAG_SYMBOLCLASS: return "SymbolClass";
        case TAG_DEFINE_DOABC: return "DoABC";
        case TAG_DEFINE_SHAPE4: return "DefineShape4";
        case TAG_DEFINE_SCENE_AND_LABEL: return "DefineSceneAndFrameLabelData";
        case TAG_DEFINE_FONT_NAME: return "DefineFontName";
        case TAG_DEFINE_BITS_JPEG_5: return "DefineBitsJPEG5";
        // For example, code 3 has no case and returns "unknown tag"; the number itself is not part
        // of the text.
        default: return "unknown tag";
    }
}

} // namespace swfnew::readingStructures
