/*
 * Reads PlaceObject2 and PlaceObject3 bodies into a placement record and applies it. parse picks
 * the layout by version; both read the flag byte or bytes, then the depth, then the fields shared
 * by both in readCommonFields, with PlaceObject3 adding a class name before them and filters,
 * blend mode and bitmap caching after. copyToDisplayObject pushes the carried fields onto a
 * display object, and mergeFrom folds a later tag at the same depth into an accumulated placement
 * state.
 */
#include "swf/definitions/movieClipDef/CPlaceObjectTagDef.h"

#include "platform/flash/display/DisplayObject.h"
#include "swf/CSwf.h"
#include "swf/reader/SWFData.h"

namespace swfnew::dictionaryObjects::movieClipDef {

// Version 3 selects the PlaceObject3 layout; any other value reads PlaceObject2. The length is not
// used.
void CPlaceObjectTagDef::parse(CSwf& library, datastream::SWFData& data, int version, uint32_t) {
    m_nVersion = version;
    if (version == 3)
        parsePlaceObject3(library, data);
    else
        parsePlaceObject2(library, data);
}

void CPlaceObjectTagDef::readFlags(uint32_t flags) {
    // Each masked value converts to bool, so any nonzero bit gives true.
    hasClipActions = flags & 0x80;
    hasClipDepth = flags & 0x40;
    hasName = flags & 0x20;
    hasRatio = flags & 0x10;
    hasColorTransform = flags & 0x08;
    hasMatrix = flags & 0x04;
    hasCharacter = flags & 0x02;
    hasMove = flags & 0x01;
}

// CharacterId to ClipDepth, in the same order in both versions.
void CPlaceObjectTagDef::readCommonFields(CSwf&, datastream::SWFData& data) {
    // The read order must match the body: a field skipped or read out of turn shifts every field
    // after it.
    if (hasCharacter) characterId = static_cast<int>(data.readUI16());
    if (hasMatrix) matrix = data.readMATRIX();
    if (hasColorTransform) colorTransform = data.readCXFORMWITHALPHA();
    if (hasRatio) ratio = static_cast<int>(data.readUI16());
    if (hasName) instanceName = data.readSTRING();
    if (hasClipDepth) clipDepth = static_cast<int>(data.readUI16());
}

void CPlaceObjectTagDef::parsePlaceObject2(CSwf& library, datastream::SWFData& data) {
    readFlags(data.readUI8());
    depth = static_cast<int>(data.readUI16());
    readCommonFields(library, data);
    // Checked only after every other field is read, so a tag with clip actions makes the load
    // fail; the action records themselves are never read.
    if (hasClipActions) library.throwSWFError("Clip actions are not supported!");
}

void CPlaceObjectTagDef::parsePlaceObject3(CSwf& library, datastream::SWFData& data) {
    readFlags(data.readUI8());
    const uint32_t flags2 = data.readUI8(); // bits 5 to 7 announce fields this engine does not read
    hasImage = flags2 & 0x10;
    hasClassName = flags2 & 0x08;
    hasCacheAsBitmap = flags2 & 0x04;
    hasBlendMode = flags2 & 0x02;
    hasFilterList = flags2 & 0x01;
    depth = static_cast<int>(data.readUI16());
    // In PlaceObject3 the class name sits between the depth and the character id.
    if (hasClassName) className = data.readSTRING();
    readCommonFields(library, data);
    if (hasFilterList) {
        // The count is one byte, so at most 255 filters are reserved and read.
        const uint32_t count = data.readUI8();
        m_aFilterList.reserve(count);
        for (uint32_t i = 0; i < count; ++i) m_aFilterList.push_back(data.readFILTER());
    }
    if (hasBlendMode) blendMode = static_cast<int>(data.readUI8());
    if (hasCacheAsBitmap) bitmapCache = static_cast<int>(data.readUI8());
    if (hasClipActions) library.throwSWFError("Clip actions are not supported!");
}

void CPlaceObjectTagDef::copyToDisplayObject(flash::display::DisplayObject& object) const {
    // The matrix needs both the flag and a parsed value, and is skipped once game code has set the
    // object's matrix.
    if (hasMatrix && matrix && !object.m_bHasScriptedMatrix) object.set_matrix(matrix->get_matrix());
    if (hasColorTransform && colorTransform) object.set_colorTransform(colorTransform->get_colorTransform());
    if (hasName) object.set_name(instanceName);
    if (hasBlendMode) {
        // Only additive and normal are taken over; the art uses no other mode on purpose.
        if (blendMode == 8)
            object.set_blendMode(flash::display::BlendMode::ADD);
        else if (blendMode == 1)
            object.set_blendMode(flash::display::BlendMode::NORMAL);
    }
    if (hasFilterList) {
        flash::filters::FilterList list;
        list.reserve(m_aFilterList.size());
        for (const auto& f : m_aFilterList) list.push_back(f->get_filter());
        // The whole filter list is replaced, so a flagged list with a count of 0 clears the
        // object's filters.
        object.set_filters(list);
    }
}

void CPlaceObjectTagDef::mergeFrom(const CPlaceObjectTagDef& later) {
    // Move flag and depth always come from the later tag; every other field is taken only when the
    // later tag carries it. Example: an Add naming "a" followed by a Modify carrying only a matrix
    // keeps "a" and takes the new matrix.
    hasMove = later.hasMove;
    depth = later.depth;
    if (later.hasCharacter) {
        hasCharacter = true;
        characterId = later.characterId;
    }
    if (later.hasMatrix) {
        hasMatrix = true;
        matrix = later.matrix;
    }
    if (later.hasColorTransform) {
        hasColorTransform = true;
        colorTransform = later.colorTransform;
    }
    if (later.hasRatio) {
        hasRatio = true;
        ratio = later.ratio;
    }
    if (later.hasName) {
        hasName = true;
        instanceName = later.instanceName;
    }
    if (later.hasClipDepth) {
        hasClipDepth = true;
        clipDepth = later.clipDepth;
    }
    if (later.hasClassName) {
        hasClassName = true;
        className = later.className;
    }
    if (later.hasBlendMode) {
        hasBlendMode = true;
        blendMode = later.blendMode;
    }
    if (later.hasCacheAsBitmap) {
        hasCacheAsBitmap = true;
        bitmapCache = later.bitmapCache;
    }
    if (later.hasFilterList) {
        hasFilterList = true;
        m_aFilterList = later.m_aFilterList;
    }
    // hasImage has no value to copy, so once either tag sets it, it stays set.
    hasImage = hasImage || later.hasImage;
}

} // namespace swfnew::dictionaryObjects::movieClipDef
