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
#include "swf/utils/CSwfArena.h"
#include "swf/utils/CSwfMemoryManager.h"

#include <algorithm>
#include <iterator>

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
    // Each stored frame ends with a ShowFrame header of at least two bytes.
    m_aFrames.reserve(std::min<std::size_t>(static_cast<std::size_t>(m_nFrameCount), data.bytesAvailable() / 2));
    for (int n = 1;; ++n) {
        CFrameDef frame(n);
        if (frame.parseTags(*m_pParentSWF, data, *this) == readingStructures::TagTypes::TAG_END) break;
        m_aFrames.emplace_back(n, utils::CSwfArena::make<CFrameDef>(m_pParentSWF->frameArena(), std::move(frame)));
    }
    collectPlacedCharacterIds();
    // Collected in the load's working list, kept at exactly its size.
    std::vector<std::shared_ptr<CSwfImageDef>>& images = m_pParentSWF->loadScratch().images;
    images.clear();
    getAllUsedImages(images);
    m_aImagesUsed.assign(std::make_move_iterator(images.begin()), std::make_move_iterator(images.end()));
    images.clear();
    m_bLoaded = true;
}

void CMovieClipDef::collectPlacedCharacterIds() {
    // The frames are replayed as a timeline clip replays them (always from frame 1 onward, so one pass
    // meets every state): a tag the clip ignores (an Add on an occupied depth, or anything after an
    // inconsistent tag in the same frame) makes nothing, so it cannot make the sprite refuse itself.
    CSwf::LoadScratch& scratch = m_pParentSWF->loadScratch();
    std::vector<uint64_t>& occupied = scratch.occupiedDepths; // depths are 16-bit
    if (occupied.empty()) occupied.assign(65536 / 64, 0);
    // Each returns whether the depth changed state as asked.
    const auto occupy = [&occupied](int depth) {
        uint64_t& word = occupied[static_cast<uint16_t>(depth) >> 6];
        const uint64_t bit = uint64_t(1) << (depth & 63);
        if (word & bit) return false;
        word |= bit;
        return true;
    };
    const auto isOccupied = [&occupied](int depth) {
        return (occupied[static_cast<uint16_t>(depth) >> 6] >> (depth & 63) & 1) != 0;
    };
    const auto vacate = [&occupied, &isOccupied](int depth) {
        if (!isOccupied(depth)) return false;
        occupied[static_cast<uint16_t>(depth) >> 6] &= ~(uint64_t(1) << (depth & 63));
        return true;
    };
    std::vector<int>& ids = scratch.characterIds;
    ids.clear();
    for (const auto& [n, frame] : m_aFrames) {
        for (const auto& tag : frame->m_aTags) {
            bool consistent = true;
            if (const auto* place = tag->asPlaceTag()) {
                if (place->isAdd()) {
                    consistent = occupy(place->depth);
                    if (consistent) ids.push_back(place->characterId);
                } else if (place->hasMove) {
                    consistent = isOccupied(place->depth);
                    if (consistent && place->hasCharacter) ids.push_back(place->characterId);
                }
            } else if (const auto* remove = tag->asRemoveTag()) {
                consistent = vacate(remove->m_nDepth);
            }
            if (!consistent) break;
        }
    }
    // Every depth this sprite may have set is named by one of its tags: clear those for the next.
    for (const auto& [n, frame] : m_aFrames)
        for (const auto& tag : frame->m_aTags) {
            if (const auto* place = tag->asPlaceTag())
                occupied[static_cast<uint16_t>(place->depth) >> 6] = 0;
            else if (const auto* remove = tag->asRemoveTag())
                occupied[static_cast<uint16_t>(remove->m_nDepth) >> 6] = 0;
        }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    m_aPlacedCharacterIds.assign(ids.begin(), ids.end());
}

namespace {
// Each sprite is walked once per collection (`mark`), so id cycles end; the images of a sprite met
// again are not listed again.
void collectImages(const CMovieClipDef& sprite, std::vector<std::shared_ptr<CSwfImageDef>>& images, uint64_t mark,
                   int depth) {
    if (!sprite.m_pParentSWF || depth > CSwf::kMaxPlacementNesting) return;
    if (depth > 0) {
        if (sprite.m_nWalkMark == mark) return;
        sprite.m_nWalkMark = mark;
    }
    const CSwfDictionary& dictionary = sprite.m_pParentSWF->m_aDictionary;
    for (const auto& [n, frame] : sprite.m_aFrames) {
        for (const auto& tag : frame->m_aTags) {
            const CPlaceObjectTagDef* place = tag->asPlaceTag();
            if (!place || !place->hasCharacter) continue;
            const auto found = dictionary.find(place->characterId);
            if (found == dictionary.end()) continue;
            const CDictionaryObject& object = *found->second;
            switch (object.m_nBaseType) {
                case CDictionaryObjectTypes::TYPE_SHAPE:
                    static_cast<const CSwfShapeDef&>(object).fillArrayWithUsedImageIDs(images);
                    break;
                case CDictionaryObjectTypes::TYPE_IMAGE:
                    images.push_back(std::static_pointer_cast<CSwfImageDef>(found->second));
                    break;
                case CDictionaryObjectTypes::TYPE_MOVIECLIP:
                    collectImages(static_cast<const CMovieClipDef&>(object), images, mark, depth + 1);
                    break;
                default: break;
            }
        }
    }
}
} // namespace

void CMovieClipDef::getAllUsedImages(std::vector<std::shared_ptr<CSwfImageDef>>& images) const {
    if (!m_pParentSWF) return;
    // The sprite itself counts as met, so a nested sprite placing it back does not list it again.
    const uint64_t mark = m_pParentSWF->nextWalkMark();
    m_nWalkMark = mark;
    collectImages(*this, images, mark, 0);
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
    if (frameNum < 1 || static_cast<std::size_t>(frameNum) > m_aFrames.size()) return nullptr;
    return m_aFrames[static_cast<std::size_t>(frameNum) - 1].second.get();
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
