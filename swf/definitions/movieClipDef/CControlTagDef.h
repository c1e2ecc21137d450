#pragma once
#include <cstdint>

namespace swfnew {
class CSwf;
}
namespace swfnew::datastream {
class SWFData;
}

namespace swfnew::dictionaryObjects::movieClipDef {

class CPlaceObjectTagDef;
class CRemoveObjectTagDef;

// A control tag of a frame (place or remove), parsed once at load and shared by every clip.
class CControlTagDef {
public:
    virtual ~CControlTagDef() = default;
    // Reads the tag from a reader bounded to its body.
    virtual void parse(CSwf& library, datastream::SWFData& data, int version, uint32_t length);

    // Cheap kind tests for the frame builder.
    virtual const CPlaceObjectTagDef* asPlaceTag() const { return nullptr; }
    virtual const CRemoveObjectTagDef* asRemoveTag() const { return nullptr; }
};

} // namespace swfnew::dictionaryObjects::movieClipDef
