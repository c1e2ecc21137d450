#pragma once
#include "framework/kit/Location.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class CFS_matchDrawer;
class CToyBlock;
namespace corecode {
class CTimerCallback;
}

// Close-up of the child's block toy: blocks and letter cubes slide along the rows of a rack and
// knock into each other and the rack's ends; the cubes roll over to change their letters. When
// the letters read the word right, the side drawer slides out with the matchstick. Positions are
// not saved: every visit starts from the blocks as the art places them.
class CBlockToy_scene : public kit::Location {
    CORECODE_REFLECT
public:
    using Blocks = std::vector<std::shared_ptr<CToyBlock>>;
    static constexpr std::size_t kRows = 3;

    CBlockToy_scene();
    void init() override;
    void destructor() override;

    // Opens the drawer and fixes the blocks as a solution does (the developer console's skip).
    virtual void skipPuzzle();
    virtual void checkSolution();
    // A tap for every contact of the row that has just started, as loud as its impact.
    virtual void checkSounds(const Blocks& row, std::vector<double>& impacts);
    virtual void checkCollisions(const Blocks& row);
    virtual void update();
    // A press on the rack, and a release anywhere.
    virtual void onMUp();
    virtual void onMDown();
    // Right to left: a before b when a lies further right.
    static bool sortBlocks(const std::shared_ptr<CToyBlock>& a, const std::shared_ptr<CToyBlock>& b);
    virtual void sortRow(Blocks& row);
    virtual void storeBlocks();

    std::shared_ptr<CFS_matchDrawer> m_pDrawer;
    std::shared_ptr<flash::display::MovieClip> m_pBlockHolder;
    std::shared_ptr<corecode::CTimerCallback> m_cbTimer;
    Blocks m_aBlocks;
    // The rack's rows, each right to left, and the strength last heard at each contact of a row.
    std::array<Blocks, kRows> m_aRows;
    std::array<std::vector<double>, kRows> m_aImpacts;

protected:
    kit::SceneTable table() override;

private:
    void clunkAll();
};
