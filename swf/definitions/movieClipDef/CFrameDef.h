#pragma once
#include "swf/definitions/movieClipDef/CControlTagDef.h"

#include <memory>
#include <vector>

namespace swfnew::dictionaryObjects::movieClipDef {

class CMovieClipDef;

// One frame of a sprite: its control tags in file order. parseTags is the tag loop of the engine,
// used for sprites and the root timeline alike.
class CFrameDef {
public:
    explicit CFrameDef(int frameNum = 1) : m_nFrameNum(frameNum) {}

    int m_nFrameNum; // 1-based
    std::vector<std::shared_ptr<const CControlTagDef>> m_aTags;

    // Appends the tag and parses it from its body.
    void addAndPaseTag(CSwf& library, datastream::SWFData& body, std::shared_ptr<CControlTagDef> tag, int version,
                       uint32_t length);
    // Reads tags until ShowFrame or End and returns which (TAG_SHOW_FRAME or TAG_END). Each tag's body is
    // read through a reader bounded to it; what a handler leaves unread is skipped.
    int parseTags(CSwf& library, datastream::SWFData& data, CMovieClipDef& owner);

private:
    void handleTag(CSwf& library, int code, uint32_t length, datastream::SWFData& body, CMovieClipDef& owner);
};

} // namespace swfnew::dictionaryObjects::movieClipDef
