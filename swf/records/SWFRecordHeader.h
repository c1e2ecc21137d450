#pragma once
#include <cstdint>

namespace swfnew::readingStructures {

// A tag's record header: code and body length. The long form's length is unsigned.
struct SWFRecordHeader {
    int nTagCode = 0;
    uint32_t nLength = 0;
    bool bLongForm = false;
};

} // namespace swfnew::readingStructures
