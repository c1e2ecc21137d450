#pragma once
#include "swf/definitions/CBaseTag.h"
#include "swf/definitions/CDictionaryObjectTypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace swfnew {
class CSwf;
}

namespace swfnew::dictionaryObjects {

// Base of every character definition of a library. A definition reads its tag body through a reader
// bounded to that body; what it leaves unread is skipped by the tag loop.
class CDictionaryObject : public CBaseTag {
public:
    explicit CDictionaryObject(int baseType = CDictionaryObjectTypes::TYPE_UNKNOWN) : m_nBaseType(baseType) {}

    int m_nBaseType;
    int m_nCharacterID = 0;
    std::optional<std::string> m_szClassName; // the exported name, once ExportAssets or SymbolClass gives one
    uint32_t m_nTagLength = 0;                // length of the defining tag's body
    int m_nTagType = 0;
    CSwf* m_pParentSWF = nullptr; // the library outlives its definitions' users
    bool m_bLoaded = false;

    // Reads the body after the character id; `data` is bounded to the body.
    virtual void parse(datastream::SWFData& data);
    // Stores the four values, then parses.
    void init(CSwf* library, int tagType, uint32_t tagLength, int characterId, datastream::SWFData& data);
};

} // namespace swfnew::dictionaryObjects
