/*
 * Runs the block toy close-up. storeBlocks wraps each MovieClip under the "blocks" holder as a
 * plain block or a letter cube and files it into its row. A main-timer callback then moves,
 * collides, redraws and sounds the blocks on every tick, and checks the word. A press-and-hold on
 * the holder starts and stops dragging. Rows stay sorted right to left, with neighbour links
 * between adjacent blocks. Solving, or the console skip, sets the drawer to frame 2 and clunks
 * every block.
 */
#include "locations/house/childroom/CBlockToy_scene.h"

#include "engine/CMainTimer.h"
#include "framework/kit/DragController.h"
#include "locations/house/HouseNames.h"
#include "locations/house/childroom/BlockWord.h"
#include "locations/house/childroom/CFS_matchDrawer.h"
#include "locations/house/childroom/CToyCube.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>

CORECODE_METHODS(CBlockToy_scene, kit::Location, {"skipPuzzle", corecode::method(&CBlockToy_scene::skipPuzzle)},
                 {"checkSolution", corecode::method(&CBlockToy_scene::checkSolution)},
                 {"update", corecode::method(&CBlockToy_scene::update)},
                 {"storeBlocks", corecode::method(&CBlockToy_scene::storeBlocks)})

using namespace house;

namespace {
const kit::Sound kTap{"blocktoy", "SFX/childrensbedroom_scene/blocks_tapping.ogg"};
// A cube's instance name is its four letters.
constexpr std::size_t kCubeNameLength = 4;
} // namespace

CBlockToy_scene::CBlockToy_scene() : Location(scene::BlockToy) {}

kit::SceneTable CBlockToy_scene::table() {
    return kit::SceneTable()
        .back(scene::ChildBedroom)
        .frameObject(m_pDrawer, "FS_matchDrawer")
        .prebuild({scene::ChildBedroom});
}

void CBlockToy_scene::init() {
    kit::Location::init();
    // With no holder, storeBlocks leaves every list empty and no press handler is made.
    m_pBlockHolder = child("blocks");
    // Filled before the timer is added, so the first update already has the blocks.
    storeBlocks();
    const auto me = self<CBlockToy_scene>();
    // A press on the rack grabs the block under the pointer; a release anywhere lets it go.
    if (m_pBlockHolder)
        keep(corecode::create<kit::PressAndHold>(
            m_pBlockHolder, [this] { onMDown(); }, [this] { onMUp(); }));
    // From here on, update runs on every main-timer tick.
    m_cbTimer = keep(corecode::CMainTimer::addCallback("blockPuzzle", me, &CBlockToy_scene::update));
    // An open drawer has nothing left to skip.
    if (m_pDrawer && m_pDrawer->frame() == 1) kit::setConsoleSkip(me, &CBlockToy_scene::skipPuzzle);
}

void CBlockToy_scene::destructor() {
    // The press and the timer go first: neither may reach a block once the blocks are gone.
    kit::Location::destructor();
    m_cbTimer = nullptr;
    // Each block drops its neighbour pointers and clip before the lists release the blocks. This
    // way no block still points at another while they are freed.
    for (const auto& block : m_aBlocks) block->destructor();
    m_aBlocks.clear();
    for (Blocks& row : m_aRows) row.clear();
    m_pBlockHolder = nullptr;
}

bool CBlockToy_scene::sortBlocks(const std::shared_ptr<CToyBlock>& a, const std::shared_ptr<CToyBlock>& b) {
    return a->m_nX > b->m_nX;
}

void CBlockToy_scene::storeBlocks() {
    // Everything is cleared first, so a second call rebuilds from the art instead of adding
    // duplicates.
    m_aBlocks.clear();
    for (Blocks& row : m_aRows) row.clear();
    for (std::vector<double>& impacts : m_aImpacts) impacts.clear();
    if (!m_pBlockHolder) return;
    for (int i = 0; i < m_pBlockHolder->numChildren(); ++i) {
        const auto clip = std::dynamic_pointer_cast<flash::display::MovieClip>(m_pBlockHolder->getChildAt(i));
        // Children of the holder that are not MovieClips are skipped.
        if (!clip) continue;
        std::shared_ptr<CToyBlock> block;
        // A four-character instance name makes a letter cube. Any other name makes a plain block.
        if (clip->name().size() == kCubeNameLength)
            block = corecode::create<CToyCube>(clip);
        else
            block = corecode::create<CToyBlock>(clip);
        m_aBlocks.push_back(block);
        // Blocks off the three rows take part in no row.
        if (block->m_nRow >= 0 && block->m_nRow < static_cast<int>(kRows))
            m_aRows[static_cast<std::size_t>(block->m_nRow)].push_back(block);
    }
    for (std::size_t r = 0; r < kRows; ++r) {
        sortRow(m_aRows[r]);
        // One contact at the left end and one right of each block, none heard yet.
        m_aImpacts[r].assign(m_aRows[r].size() + 1, 0);
    }
}

void CBlockToy_scene::sortRow(Blocks& row) {
    std::stable_sort(row.begin(), row.end(), sortBlocks);
    // The leftmost block ends on top, so a block sliding under its left neighbour's shadow shows
    // beneath it.
    for (const auto& block : row)
        if (m_pBlockHolder && block->m_pClip) m_pBlockHolder->addChild(block->m_pClip);
    // Since the row runs right to left, row[i] is the left neighbour of row[i-1]. Example: x 50,
    // 10, 30 sorts to 50, 30, 10. The block at 10 gets the block at 30 as its right neighbour, and
    // it is added to the holder last, so it draws on top.
    for (std::size_t i = 1; i < row.size(); ++i) {
        row[i - 1]->m_pLNeighbour = row[i].get();
        row[i]->m_pRNeighbour = row[i - 1].get();
    }
}

// The order matters. Blocks move first, then collisions are resolved, and only then do the clips
// show the settled x. Sounds read the hit strengths the collisions just set.
void CBlockToy_scene::update() {
    for (const auto& block : m_aBlocks) block->update();
    for (const Blocks& row : m_aRows) checkCollisions(row);
    for (const auto& block : m_aBlocks) block->showPosition();
    for (std::size_t r = 0; r < kRows; ++r) checkSounds(m_aRows[r], m_aImpacts[r]);
    checkSolution();
}

void CBlockToy_scene::checkCollisions(const Blocks& row) {
    // Reverse iteration goes from the leftmost block (the row's back) to the rightmost.
    for (auto it = row.rbegin(); it != row.rend(); ++it) (*it)->checkCollisions();
}

void CBlockToy_scene::checkSounds(const Blocks& row, std::vector<double>& impacts) {
    if (row.empty()) return;
    // A tap plays only when a contact goes from 0 to a positive strength. Example: 0 then 0.6
    // plays at 0.6; a following 0.4 plays nothing, because the last strength was not 0.
    const auto sound = [&impacts](std::size_t entry, double strength) {
        // This grows the list if the row holds more blocks than when impacts were sized.
        if (impacts.size() <= entry) impacts.resize(entry + 1, 0);
        if (strength > 0 && impacts[entry] == 0) kit::play(kTap, strength);
        impacts[entry] = strength;
    };
    // Entry 0 is the leftmost block's left side against the rack's end. Entry i+1 is the right
    // side of row[i], so entry 1 is the rightmost block against the right end.
    sound(0, row.back()->m_nHitL);
    for (std::size_t i = 0; i < row.size(); ++i) sound(i + 1, row[i]->m_nHitR);
}

void CBlockToy_scene::checkSolution() {
    if (!m_pDrawer || m_pDrawer->frame() > 1) return;
    // This sort also sets the order onMDown searches, so a press takes the rightmost block under
    // the pointer.
    std::stable_sort(m_aBlocks.begin(), m_aBlocks.end(), sortBlocks);
    std::vector<blockword::Placed> placed;
    for (const auto& block : m_aBlocks) placed.push_back({block->m_nX, block->getLetter()});
    // Once the drawer leaves frame 1, the guard above stops further checks, so the solution fires
    // only once.
    if (!blockword::spellsSolution(placed)) return;
    flash::utils::trace("solved!");
    m_pDrawer->setFrame(2);
    clunkAll();
}

void CBlockToy_scene::skipPuzzle() {
    // The same guard as checkSolution makes a skip after solving do nothing.
    if (!m_pDrawer || m_pDrawer->frame() > 1) return;
    m_pDrawer->setFrame(2);
    clunkAll();
}

void CBlockToy_scene::clunkAll() {
    for (const auto& block : m_aBlocks) block->clunk();
}

void CBlockToy_scene::onMDown() {
    // Only the first block hit is dragged, so one press grabs at most one block.
    for (const auto& block : m_aBlocks)
        if (block->isHit()) {
            block->startDrag();
            return;
        }
}

void CBlockToy_scene::onMUp() {
    // Every dragging block is released, wherever the release happens.
    for (const auto& block : m_aBlocks)
        if (block->m_bDragging) block->stopDrag();
}
