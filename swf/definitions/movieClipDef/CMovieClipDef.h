#pragma once
#include "platform/flash/display/FrameLabel.h"
#include "swf/definitions/CDictionaryObject.h"
#include "swf/definitions/movieClipDef/CFrameDef.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace swfnew::dictionaryObjects {
class CSwfImageDef;
}

namespace swfnew::dictionaryObjects::movieClipDef {

// A sprite (DefineSprite) or the root timeline: its frames with their control tags, its labels and the
// images its frames show. Read once at load; every clip made from it shares it.
class CMovieClipDef : public CDictionaryObject {
public:
    // Sprites may not hold sprite definitions deeper than this (the format allows none at all).
    static constexpr int kMaxDefinitionNesting = 16;

    CMovieClipDef() : CDictionaryObject(CDictionaryObjectTypes::TYPE_MOVIECLIP) {}

    // Frames 1 to the last ShowFrame, in order, each with its number.
    std::vector<std::pair<int, std::shared_ptr<CFrameDef>>> m_aFrames;
    std::vector<flash::display::FrameLabel> m_aFrameLabels; // in the order met
    int m_nFrameCount = 0;                                  // the sprite's FrameCount field
    std::vector<std::shared_ptr<CSwfImageDef>> m_aImagesUsed;
    // Every character id a clip of this sprite really puts on its timeline (tags the clip ignores do not
    // count), each once, ascending.
    std::vector<int> m_aPlacedCharacterIds;

    // Reads FrameCount and the frames. Frame n holds the tags before the n-th ShowFrame; tags after
    // the last ShowFrame are dropped.
    void parse(datastream::SWFData& data) override;

    // Appends every image this sprite's frames show: images placed directly (a duplicate placement
    // lists it again), bitmap fills of placed shapes, and recursively those of placed sprites (each
    // sprite visited once, so id cycles end).
    void getAllUsedImages(std::vector<std::shared_ptr<CSwfImageDef>>& images) const;
    // Decodes every image of m_aImagesUsed that is not decoded (as far as the image budget keeps them).
    void preloadAllImages() const;
    // Unloads every image of m_aImagesUsed through the image budget (the old scene's, at a scene change).
    void unloadAllImages() const;
    // The first label of the frame; nullopt when it has none.
    std::optional<std::string> getLabelFromFrameNum(int frameNum) const;
    // The frame of the first label with exactly this name; 0 when none.
    int getFrameNumFromLabel(const std::string& name) const;
    const CFrameDef* getFrame(int frameNum) const;

    void parseFrameLabel(uint32_t length, datastream::SWFData& data, int frameNum);
    void parseSceneAndFrameLabels(uint32_t length, datastream::SWFData& data);

    // Bookkeeping of the library's walks over its sprites (CSwf::nextWalkMark): the walk that last
    // met this sprite, and what it noted there. Only the loading thread walks.
    mutable uint64_t m_nWalkMark = 0;
    mutable int m_nWalkValue = 0;

private:
    void collectPlacedCharacterIds();
};

} // namespace swfnew::dictionaryObjects::movieClipDef
