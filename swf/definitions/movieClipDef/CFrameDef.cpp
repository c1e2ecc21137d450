/*
 * Reads one frame's worth of tags from a timeline's stream and dispatches each by its code.
 * parseTags loops over record headers, bounds each body with a sub-reader and passes it to
 * handleTag, which sends definitions to the library's dictionary, labels to the owning clip, and
 * place and remove tags through addAndPaseTag. Parsed control tags go first onto the library's
 * shared scratch stack; at ShowFrame or End the frame moves its own slice of that stack into
 * m_aTags. The start index of each frame lets a frame parsed in the middle of another one, as a
 * sprite's frames are, share the same stack.
 */
#include "swf/definitions/movieClipDef/CFrameDef.h"

#include "swf/CSwf.h"
#include "swf/definitions/CSwfFontNameDef.h"
#include "swf/definitions/CSwfImageDef.h"
#include "swf/definitions/CSwfShapeDef.h"
#include "swf/definitions/CSwfTextDef.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/definitions/movieClipDef/CPlaceObjectTagDef.h"
#include "swf/definitions/movieClipDef/CRemoveObjectTagDef.h"
#include "swf/reader/SWFError.h"
#include "swf/records/SWFRecordHeader.h"
#include "swf/records/TagTypes.h"
#include "swf/utils/CSwfArena.h"
#include "swf/utils/CSwfTraceOutput.h"

#include <iterator>

namespace swfnew::dictionaryObjects::movieClipDef {

using readingStructures::TagTypes;
using utils::CSwfTraceOutput;

namespace {
// A control tag made where the load keeps its frames (one arena per library instead of one
// allocation per tag).
template <class Tag>
std::shared_ptr<Tag> makeTag(CSwf& library) {
    return utils::CSwfArena::make<Tag>(library.tagArena());
}
} // namespace

// The tag is parsed before it is pushed, so a tag whose parse throws never reaches the stack.
void CFrameDef::addAndPaseTag(CSwf& library, datastream::SWFData& body, std::shared_ptr<CControlTagDef> tag,
                              int version, uint32_t length) {
    tag->parse(library, body, version, length);
    // Gathered on the load's stack of tags; the frame takes its share in one piece at its end.
    library.loadScratch().frameTags.push_back(std::move(tag));
}

int CFrameDef::parseTags(CSwf& library, datastream::SWFData& data, CMovieClipDef& owner) {
    auto& stack = library.loadScratch().frameTags;
    // This frame's tags are those above `first`; the stack is cut back there however the frame ends.
    struct Frame {
        std::vector<std::shared_ptr<const CControlTagDef>>& stack;
        const std::size_t first;
        ~Frame() { stack.resize(first); }
    } frame{stack, stack.size()};
    // Moves the pointers from index first up to the top into m_aTags, e.g. first 5 and three tags
    // pushed moves entries 5 to 7; the moved-from entries are then removed by the guard's resize.
    const auto take = [this, &frame] {
        m_aTags.insert(m_aTags.end(), std::make_move_iterator(frame.stack.begin() + std::ptrdiff_t(frame.first)),
                       std::make_move_iterator(frame.stack.end()));
    };
    for (;;) {
        // Taken before the header is read, so error messages name the offset where the tag begins.
        const std::size_t tagStart = data.get_position();
        const auto header = data.readRecordHeader();
        const int code = header.nTagCode;
        // The claimed length is checked before a sub-reader is made, so an oversized tag fails
        // here with its name, code and both byte counts.
        if (header.nLength > data.bytesAvailable())
            library.throwSWFError(std::string(TagTypes::name(code)) + " (code " + std::to_string(code) + ") at byte " +
                                  std::to_string(tagStart) + " claims " + std::to_string(header.nLength) +
                                  " bytes, but only " + std::to_string(data.bytesAvailable()) + " remain");
        // The outer reader moves past the whole body here, which is how whatever a handler leaves
        // unread is skipped.
        datastream::SWFData body = data.subReader(header.nLength);
        // End closes the frame like ShowFrame, but CMovieClipDef::parse stores no frame that ends
        // with End, so its tags are dropped.
        if (code == TagTypes::TAG_END) {
            CSwfTraceOutput::traceTag("End tag", code);
            take();
            return TagTypes::TAG_END;
        }
        if (code == TagTypes::TAG_SHOW_FRAME) {
            take();
            return TagTypes::TAG_SHOW_FRAME;
        }
        // Only SWFError gains the tag's name and start offset before being rethrown; other
        // exceptions pass through unchanged.
        try {
            handleTag(library, code, header.nLength, body, owner);
        } catch (SWFError& e) {
            e.addTagContext(TagTypes::name(code), tagStart);
            throw;
        }
    }
}

void CFrameDef::handleTag(CSwf& library, int code, uint32_t length, datastream::SWFData& body, CMovieClipDef& owner) {
    switch (code) {
        case TagTypes::TAG_DEFINE_SHAPE:
        case TagTypes::TAG_DEFINE_SHAPE2:
        case TagTypes::TAG_DEFINE_SHAPE3:
        case TagTypes::TAG_DEFINE_SHAPE4:
            // The four shape versions share one class; the tag code passed along tells the
            // versions apart.
            library.createDictionaryObject(std::make_shared<CSwfShapeDef>(), code, length, body, "DefineShape");
            break;
        case TagTypes::TAG_DEFINE_BITS:
        case TagTypes::TAG_DEFINE_BITS_JPEG_2:
        case TagTypes::TAG_DEFINE_BITS_JPEG_3:
        case TagTypes::TAG_DEFINE_BITS_JPEG_5:
        case TagTypes::TAG_DEFINE_BITS_LOSSLESS:
        case TagTypes::TAG_DEFINE_BITS_LOSSLESS_2:
            library.createDictionaryObject(std::make_shared<CSwfImageDef>(), code, length, body, "DefineBits");
            break;
        case TagTypes::TAG_DEFINE_JPEG_TABLES: library.parseJPEGTables(body, length); break;
        case TagTypes::TAG_DEFINE_EDIT_TEXT:
            library.createDictionaryObject(std::make_shared<CSwfTextDef>(), code, length, body, "DefineEditText");
            break;
        case TagTypes::TAG_DEFINE_FONT_NAME:
            library.createDictionaryObject(std::make_shared<CSwfFontNameDef>(), code, length, body, "DefineFontName");
            break;
        case TagTypes::TAG_DEFINE_SPRITE:
            library.createDictionaryObject(std::make_shared<CMovieClipDef>(), code, length, body, "DefineSprite");
            break;
        case TagTypes::TAG_PLACE_OBJECT_2:
            // The version passed to parse selects which body layout CPlaceObjectTagDef reads.
            addAndPaseTag(library, body, makeTag<CPlaceObjectTagDef>(library), 2, length);
            break;
        case TagTypes::TAG_PLACE_OBJECT_3:
            addAndPaseTag(library, body, makeTag<CPlaceObjectTagDef>(library), 3, length);
            break;
        case TagTypes::TAG_REMOVE_OBJECT_2:
            addAndPaseTag(library, body, makeTag<CRemoveObjectTagDef>(library), 2, length);
            break;
        // A frame label is attached to this frame's own number.
        case TagTypes::TAG_DEFINE_FRAME_LABEL: owner.parseFrameLabel(length, body, m_nFrameNum); break;
        // Scene and label records carry their own frame numbers, so no frame number is passed.
        case TagTypes::TAG_DEFINE_SCENE_AND_LABEL: owner.parseSceneAndFrameLabels(length, body); break;
        case TagTypes::TAG_EXPORT_ASSETS: library.parseExportAssetsTag(body, length); break;
        case TagTypes::TAG_SYMBOLCLASS: library.parseSymbolClassTag(body, length); break;
        case TagTypes::TAG_DEFINEVIDEOFRAME: library.parseVideoFrameTag(body, length); break;
        default:
            // Everything else (old place/remove tags, actions, fonts, sounds, buttons, ...) is skipped by its length.
            CSwfTraceOutput::traceTag("Unknown Tag found", code);
            break;
    }
}

} // namespace swfnew::dictionaryObjects::movieClipDef
