#pragma once
#include "swf/definitions/movieClipDef/CControlTagDef.h"

namespace swfnew::dictionaryObjects::movieClipDef {

// RemoveObject2: the object at a depth leaves the timeline.
class CRemoveObjectTagDef : public CControlTagDef {
public:
    int m_nDepth = 0;

    void parse(CSwf& library, datastream::SWFData& data, int version, uint32_t length) override;
    void parseRemoveObject2(datastream::SWFData& data);
    const CRemoveObjectTagDef* asRemoveTag() const override { return this; }
};

} // namespace swfnew::dictionaryObjects::movieClipDef
