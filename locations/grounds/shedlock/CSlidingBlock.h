#pragma once
#include "engine/reflect/CObject.h"
#include "locations/grounds/shedlock/SlidingBlock.h"

#include <memory>

namespace flash::display {
class MovieClip;
}

// A block clip of the shed lock's puzzle: where the art placed it (the start of every visit),
// the pointer in its own coordinates, and its clip kept where the puzzle's rules put the block.
//
// Made with corecode::create<CSlidingBlock>(clip).
class CSlidingBlock : public corecode::CObject {
    CORECODE_REFLECT
public:
    explicit CSlidingBlock(std::shared_ptr<flash::display::MovieClip> clip);
    void destructor() override;

    // The block as the art places it, rounded to whole cells.
    SlidingBlock fromArt() const;
    // The pointer along the block's axis (y for a vertical block), in the clip's coordinates.
    double pointerAlong(const SlidingBlock& block) const;
    // Moves the clip to the block's position (only what changed, so a clip is left alone by the
    // blocks that did not move).
    void show(const SlidingBlock& block);

    std::shared_ptr<flash::display::MovieClip> m_pClip;
};
