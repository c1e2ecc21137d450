#pragma once
#include "swf/definitions/CDictionaryObject.h"
#include "swf/definitions/CFillStyle.h"

#include <memory>
#include <vector>

namespace swfnew::dictionaryObjects {

class CSwfImageDef;

// A shape tag (DefineShape 1 to 4). The load registers it by id and keeps its body's position and
// version; the fill styles and drawing records are read from the body by the shape reader.
class CSwfShapeDef : public CDictionaryObject {
public:
    CSwfShapeDef() : CDictionaryObject(CDictionaryObjectTypes::TYPE_SHAPE) {}

    int m_nTagNum = 0; // 0 for DefineShape, 2, 3 or 4 for DefineShape2/3/4
    std::vector<CFillStyle> m_aFillStyles;

    void parse(datastream::SWFData& data) override;
    // Appends the image definitions of the bitmap fills that are not in the list yet.
    void fillArrayWithUsedImageIDs(std::vector<std::shared_ptr<CSwfImageDef>>& images) const;
};

} // namespace swfnew::dictionaryObjects
