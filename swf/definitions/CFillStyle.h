#pragma once
#include "swf/records/SWFMatrix.h"

#include <cstdint>
#include <optional>

namespace swfnew::dictionaryObjects {

// One fill style of a shape: a solid colour, or a bitmap (m_nBitmapID > 0) with its matrix.
struct CFillStyle {
    int m_nBitmapID = 0;
    uint32_t m_nColor = 0; // ARGB
    std::optional<readingStructures::SWFMatrix> m_pBitmapMatrix;
};

} // namespace swfnew::dictionaryObjects
