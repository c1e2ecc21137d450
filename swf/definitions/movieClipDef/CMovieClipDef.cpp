#include "swf/definitions/movieClipDef/CMovieClipDef.h"

#include "platform/flash/utils/Trace.h"
#include "swf/CSwf.h"
#include "swf/definitions/CSwfImageDef.h"
#include "swf/definitions/CSwfShapeDef.h"
#include "swf/definitions/movieClipDef/CPlaceObjectTagDef.h"
#include "swf/definitions/movieClipDef/CRemoveObjectTagDef.h"
#include "swf/reader/SWFData.h"
#include "swf/reader/SWFError.h"
#include "swf/records/TagTypes.h"
#include "swf/utils/CSwfMemoryManager.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace swfnew::dictionaryObjects::movieClipDef {

void CMovieClipDef::parse(datastream::SWFData& data) {
    if (data.bytesAvailable() == 0) {
        flash::utils::trace("WARNING: end of file encountered, no end tag.");
        return;
    }
    if (!m_pParentSWF)
        throw SWFError::withMessage("sprite " + std::to_string(m_nCharacterID) + " read without its library");
    CSwf::SpriteNesting nesting(*m_pParentSWF);
    m_nFrameCount = static_cast<int>(data.readUI16());
    for (int n = 1;; ++n) {
        auto frame = std::make_shared<CFrameDef>(n);
        if (frame->parseTags(*m_pParentSWF, data, *this) == readingStructures::TagTypes::TAG_END) break;
        m_aFrames.emplace(n, std::move(frame));
    }
    collectPlacedCharacterIds();
    getAllUsedImages(m_aImagesUsed);
    m_bLoaded = true;
}

void CMovieClipDef::collectPlacedCharacterIds() {
    // The frames are replayed as a timeline clip replays them (always from frame 1 onward, so one pass
    // meets every state): a tag the clip ignores (an Add on an occupied depth, or anything after an
    // inconsistent tag in the same frame) makes nothing, so it cannot make the sprite refuse itself.
    std::set<int> occupied;
    for (const auto& [n, frame] : m_aFrames) {
        for (const auto& tag : frame->m_aTags) {
            bool consistent = true;
            if (const auto* place = tag->asPlaceTag()) {
                if (place->isAdd()) {
                    consistent = occupied.insert(place->depth).second;
                    if (consistent) m_aPlacedCharacterIds.push_back(place->characterId);
                } else if (place->hasMove) {
                    consistent = occupied.count(place->depth) != 0;
                    if (consistent && place->hasCharacter) m_aPlacedCharacterIds.push_back(place->characterId);
                }
            } else if (const auto* remove = tag->asRemoveTag()) {
                consistent = occupied.erase(remove->m_nDepth) != 0;
            }
            if (!consistent) break;
        }
    }
    std::sort(m_aPlacedCharacterIds.begin(), m_aPlacedCharacterIds.end());
    m_aPlacedCharacterIds.erase(std::unique(m_aPlacedCharacterIds.begin(), m_aPlacedCharacterIds.end()),
                                m_aPlacedCharacterIds.end());
}

namespace {
// `visited` holds the sprites already walked, so each is walked once and id cycles end; the root is
// only added to it once a nested sprite is met, which saves the set for the many sprites without one.
void collectImages(const CMovieClipDef& sprite, std::vector<std::shared_ptr<CSwfImageDef>>& images,
                   std::unordered_set<const CMovieClipDef*>& visited, int depth) {
    if (!sprite.m_pParentSWF || depth > CSwf::kMaxPlacementNesting) return;
    if (depth > 0 && !visited.insert(&sprite).second) return;
    for (const auto& [n, frame] : sprite.m_aFrames) {
        for (const auto& tag : frame->m_aTags) {
            const CPlaceObjectTagDef* place = tag->asPlaceTag();
            if (!place || !place->hasCharacter) continue;
            auto object = sprite.m_pParentSWF->getObjectFromDictionaryByID(place->characterId);
            if (!object) continue;
            switch (object->m_nBaseType) {
                case CDictionaryObjectTypes::TYPE_SHAPE:
                    static_cast<const CSwfShapeDef&>(*object).fillArrayWithUsedImageIDs(images);
                    break;
                case CDictionaryObjectTypes::TYPE_IMAGE:
                    images.push_back(std::static_pointer_cast<CSwfImageDef>(object));
                    break;
                case CDictionaryObjectTypes::TYPE_MOVIECLIP:
                    if (depth == 0) visited.insert(&sprite);
                    collectImages(static_cast<const CMovieClipDef&>(*object), images, visited, depth + 1);
                    break;
                default: break;
            }
        }
    }
}
} // namespace

void CMovieClipDef::getAllUsedImages(std::vector<std::shared_ptr<CSwfImageDef>>& images) const {
    std::unordered_set<const CMovieClipDef*> visited;
    collectImages(*this, images, visited, 0);
}

void CMovieClipDef::preloadAllImages() const {
    for (const auto& image : m_aImagesUsed) image->getBitmapData();
}

void CMovieClipDef::unloadAllImages() const { utils::CSwfMemoryManager::unloadAllImages(m_aImagesUsed); }

std::optional<std::string> CMovieClipDef::getLabelFromFrameNum(int frameNum) const {
    for (const auto& label : m_aFrameLabels)
        if (label.frame == frameNum) return label.name;
    return std::nullopt;
}

int CMovieClipDef::getFrameNumFromLabel(const std::string& name) const {
    for (const auto& label : m_aFrameLabels)
        if (label.name == name) return label.frame;
    return 0;
}

const CFrameDef* CMovieClipDef::getFrame(int frameNum) const {
    const auto it = m_aFrames.find(frameNum);
    return it == m_aFrames.end() ? nullptr : it->second.get();
}

void CMovieClipDef::parseFrameLabel(uint32_t, datastream::SWFData& data, int frameNum) {
    // Only the name is read; a named-anchor flag byte after it is skipped with the rest of the body.
    m_aFrameLabels.push_back({data.readSTRING(), frameNum});
}

void CMovieClipDef::parseSceneAndFrameLabels(uint32_t, datastream::SWFData& data) {
    const uint32_t scenes = data.readEncodedU32();
    for (uint32_t i = 0; i < scenes; ++i) {
        data.readEncodedU32();
        data.readSTRING();
    }
    const uint32_t labels = data.readEncodedU32();
    for (uint32_t i = 0; i < labels; ++i) {
        const int frame = static_cast<int>(data.readEncodedU32()); // 0-based, kept as stored
        m_aFrameLabels.push_back({data.readSTRING(), frame});
    }
}

} // namespace swfnew::dictionaryObjects::movieClipDef
