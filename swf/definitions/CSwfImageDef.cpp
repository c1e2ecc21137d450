#include "swf/definitions/CSwfImageDef.h"

namespace swfnew::dictionaryObjects {

void CSwfImageDef::parse(datastream::SWFData& data) { storeFilePosition(data); }

} // namespace swfnew::dictionaryObjects
