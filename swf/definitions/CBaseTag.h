#pragma once
#include <cstddef>

namespace swfnew::datastream {
class SWFData;
}

namespace swfnew::dictionaryObjects {

// Where a definition's body starts in the file, just after its character id.
class CBaseTag {
public:
    virtual ~CBaseTag() = default;

    // m_nFileOffset = the reader's position (an absolute offset in the file).
    void storeFilePosition(const datastream::SWFData& data);

    std::size_t m_nFileOffset = 0;
};

} // namespace swfnew::dictionaryObjects
