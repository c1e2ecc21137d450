#pragma once
#include "swf/definitions/movieClipDef/CControlTagDef.h"
#include "swf/records/SWFColorTransformWithAlpha.h"
#include "swf/records/SWFMatrix.h"
#include "swf/records/filters/CFilter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flash::display {
class DisplayObject;
}

namespace swfnew::dictionaryObjects::movieClipDef {

// PlaceObject2 / PlaceObject3. A tag keeps exactly the fields its flags announce; the others keep
// their empty values. hasMove false + hasCharacter true adds a character at a depth, hasMove alone
// modifies the object there, both replace it.
class CPlaceObjectTagDef : public CControlTagDef {
public:
    // First flag byte, bits 7 down to 0.
    bool hasClipActions = false, hasClipDepth = false, hasName = false, hasRatio = false;
    bool hasColorTransform = false, hasMatrix = false, hasCharacter = false, hasMove = false;

    int characterId = 0;
    int depth = 0;
    std::optional<readingStructures::SWFMatrix> matrix;
    std::optional<readingStructures::SWFColorTransformWithAlpha> colorTransform;
    int ratio = 0;
    std::string instanceName;
    int clipDepth = 0;
    std::string className;
    int blendMode = 0;
    int bitmapCache = 0;

    // Second flag byte of PlaceObject3, bits 4 down to 0.
    bool hasImage = false, hasClassName = false, hasCacheAsBitmap = false, hasBlendMode = false;
    bool hasFilterList = false;
    std::vector<std::shared_ptr<readingStructures::filters::CFilter>> m_aFilterList;

    int m_nVersion = 2; // 2 or 3

    void parse(CSwf& library, datastream::SWFData& data, int version, uint32_t length) override;
    void parsePlaceObject2(CSwf& library, datastream::SWFData& data);
    void parsePlaceObject3(CSwf& library, datastream::SWFData& data);

    // Applies the fields this tag carries to a display object: the matrix only when game code has not
    // taken the object's matrix over, then colour transform, name, blend mode (8 add, 1 normal, any
    // other value leaves it) and filters. Fields the tag does not carry are left alone.
    void copyToDisplayObject(flash::display::DisplayObject& object) const;

    // The placement state of a depth: an Add starts it as a copy of its tag; each later Modify or
    // Replace at the depth merges in only the fields it carries, so an instance name, colour
    // transform or filter list given once survives modifications that do not mention it.
    void mergeFrom(const CPlaceObjectTagDef& later);

    bool isAdd() const { return hasCharacter && !hasMove; }
    bool isModify() const { return hasMove && !hasCharacter; }
    bool isReplace() const { return hasMove && hasCharacter; }

    const CPlaceObjectTagDef* asPlaceTag() const override { return this; }

private:
    void readCommonFields(CSwf& library, datastream::SWFData& data);
    void readFlags(uint32_t flags);
};

} // namespace swfnew::dictionaryObjects::movieClipDef
