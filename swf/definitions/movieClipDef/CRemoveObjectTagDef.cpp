/*
 * Parses a remove-object control tag. Version 2 reads a 16-bit depth, and any other version is
 * handed to the library's throwSWFError with a message.
 */
#include "swf/definitions/movieClipDef/CRemoveObjectTagDef.h"

#include "swf/CSwf.h"
#include "swf/reader/SWFData.h"

namespace swfnew::dictionaryObjects::movieClipDef {

void CRemoveObjectTagDef::parse(CSwf& library, datastream::SWFData& data, int version, uint32_t) {
    if (version == 2)
        parseRemoveObject2(data);
    else
        library.throwSWFError("RemoveObject0 is not handled.");
}

void CRemoveObjectTagDef::parseRemoveObject2(datastream::SWFData& data) {
    m_nDepth = static_cast<int>(data.readUI16());
}

} // namespace swfnew::dictionaryObjects::movieClipDef
