#pragma once
#include "swf/definitions/CDictionaryObject.h"

namespace swfnew::dictionaryObjects {

// A DefineEditText tag. The load registers it by id and keeps its body's position; the text box's
// fields are read from the body by the edit-text reader.
class CSwfTextDef : public CDictionaryObject {
public:
    CSwfTextDef() : CDictionaryObject(CDictionaryObjectTypes::TYPE_TEXTFIELD) {}

    void parse(datastream::SWFData& data) override;
};

} // namespace swfnew::dictionaryObjects
