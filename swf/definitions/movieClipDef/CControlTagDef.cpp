/*
 * Gives every control tag a default parse that reads nothing from its body.
 */
#include "swf/definitions/movieClipDef/CControlTagDef.h"

namespace swfnew::dictionaryObjects::movieClipDef {

void CControlTagDef::parse(CSwf&, datastream::SWFData&, int, uint32_t) {}

} // namespace swfnew::dictionaryObjects::movieClipDef
