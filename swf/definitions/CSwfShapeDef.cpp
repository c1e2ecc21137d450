#include "swf/definitions/CSwfShapeDef.h"

#include "swf/CSwf.h"
#include "swf/definitions/CSwfImageDef.h"
#include "swf/records/TagTypes.h"

#include <algorithm>

namespace swfnew::dictionaryObjects {

void CSwfShapeDef::parse(datastream::SWFData& data) {
    using readingStructures::TagTypes;
    storeFilePosition(data);
    switch (m_nTagType) {
    case TagTypes::TAG_DEFINE_SHAPE2: m_nTagNum = 2; break;
    case TagTypes::TAG_DEFINE_SHAPE3: m_nTagNum = 3; break;
    case TagTypes::TAG_DEFINE_SHAPE4: m_nTagNum = 4; break;
    default: m_nTagNum = 0; break;
    }
}

void CSwfShapeDef::fillArrayWithUsedImageIDs(std::vector<std::shared_ptr<CSwfImageDef>>& images) const {
    if (!m_pParentSWF) return;
    for (const auto& style : m_aFillStyles) {
        if (style.m_nBitmapID <= 0 || style.m_nBitmapID == 65535) continue;
        auto image = std::dynamic_pointer_cast<CSwfImageDef>(m_pParentSWF->getObjectFromDictionaryByID(style.m_nBitmapID));
        if (image && std::find(images.begin(), images.end(), image) == images.end()) images.push_back(image);
    }
}

} // namespace swfnew::dictionaryObjects
