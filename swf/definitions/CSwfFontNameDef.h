#pragma once
#include "swf/definitions/CDictionaryObject.h"

#include <string>

namespace swfnew::dictionaryObjects {

// A DefineFontName tag: the name of the font that edit texts with this font id use.
class CSwfFontNameDef : public CDictionaryObject {
public:
    CSwfFontNameDef() : CDictionaryObject(CDictionaryObjectTypes::TYPE_FONTNAME) {}

    std::string m_szFontName;

    void parse(datastream::SWFData& data) override;
};

} // namespace swfnew::dictionaryObjects
