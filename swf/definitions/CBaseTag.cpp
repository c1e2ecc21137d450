/*
 * Records a definition's file offset from the reader's current absolute position.
 */
#include "swf/definitions/CBaseTag.h"

#include "swf/reader/SWFData.h"

namespace swfnew::dictionaryObjects {

void CBaseTag::storeFilePosition(const datastream::SWFData& data) { m_nFileOffset = data.get_position(); }

} // namespace swfnew::dictionaryObjects
