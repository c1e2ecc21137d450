/*
 * Supplies the default empty parse and the init that fills a definition's shared fields.
 */
#include "swf/definitions/CDictionaryObject.h"

namespace swfnew::dictionaryObjects {

void CDictionaryObject::parse(datastream::SWFData&) {}

void CDictionaryObject::init(CSwf* library, int tagType, uint32_t tagLength, int characterId,
                             datastream::SWFData& data) {
    m_pParentSWF = library;
    m_nTagType = tagType;
    m_nTagLength = tagLength;
    m_nCharacterID = characterId;
    // Runs last, so an override already sees its id and library.
    parse(data);
}

} // namespace swfnew::dictionaryObjects
