#include "swf/definitions/CSwfTextDef.h"

namespace swfnew::dictionaryObjects {

void CSwfTextDef::parse(datastream::SWFData& data) { storeFilePosition(data); }

} // namespace swfnew::dictionaryObjects
