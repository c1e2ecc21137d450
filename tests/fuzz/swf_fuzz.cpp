// libFuzzer target: any bytes given to the SWF library loader end in a load or an "SWF ERROR",
// never a crash, a hang or a huge allocation.
#include "swf/CSwf.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/definitions/movieClipDef/CPlaceObjectTagDef.h"
#include "swf/reader/SWFError.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    swfnew::CSwf swf;
    try {
        swf.loadFromByteArray(std::vector<uint8_t>(data, data + size));
    } catch (const swfnew::SWFError& e) {
        if (std::string(e.what()).rfind("SWF ERROR", 0) != 0) std::abort(); // every refusal names itself
        return 0;
    }
    // Walk what a timeline would use: merged placement states per depth and the label lookups.
    using swfnew::dictionaryObjects::movieClipDef::CMovieClipDef;
    using swfnew::dictionaryObjects::movieClipDef::CPlaceObjectTagDef;
    for (const auto& [id, object] : swf.m_aDictionary) {
        auto sprite = std::dynamic_pointer_cast<CMovieClipDef>(object);
        if (!sprite) continue;
        std::vector<std::shared_ptr<swfnew::dictionaryObjects::CSwfImageDef>> images;
        sprite->getAllUsedImages(images);
        CPlaceObjectTagDef state;
        for (const auto& [n, frame] : sprite->m_aFrames) {
            sprite->getLabelFromFrameNum(n);
            for (const auto& tag : frame->m_aTags)
                if (const auto* place = tag->asPlaceTag()) {
                    state.mergeFrom(*place);
                    for (const auto& f : place->m_aFilterList) f->get_filter();
                }
        }
    }
    return 0;
}
