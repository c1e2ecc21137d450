/*
 * A sliding-block lock for the shed. The constructor finds the block clips, green first, and
 * builds the SlidingBlockLock model from their positions in the art. A press picks up the block
 * under the pointer, update feeds the pointer's place along that block to the model every frame
 * and redraws after a change, and a release lets the block go. When the model is solved, or the
 * console skip succeeds, the shed door is stored as open and two timers light the lamps and return
 * to the yard; only a solve also slides the green block out.
 */
#include "locations/grounds/shedlock/CShedLockPuzzle.h"

#include "engine/CFunctionsb.h"
#include "engine/CPause.h"
#include "framework/CProgress.h"
#include "framework/CTweenObject.h"
#include "framework/kit/Actions.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/shedlock/CSlidingBlock.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CShedLockPuzzle, kit::DragController, {"skipPuzzle", corecode::method(&CShedLockPuzzle::skipPuzzle)},
                 {"turnLightOn", corecode::method(&CShedLockPuzzle::turnLightOn)})

using namespace grounds;

namespace {
const kit::Sound kHit{"lock_element_hit", "SFX/yard_scene/lock_element_hit.ogg"};
const kit::Sound kUnlock{"unlock_small", "SFX/shared/unlock_small.ogg"};
// Looked up in this order: the first must be the green block, and any of the others may be
// missing.
constexpr const char* kBlockNames[] = {"green", "a", "b", "c", "d", "e", "f", "g"};
// Where the green block ends up once the lock is open, both when it is solved and when it is shown
// already open.
constexpr double kGreenOutX = -120;
// The yard comes back 1200 ms after opening; the lamps light after 600 ms when solved, or 100 ms
// when skipped.
constexpr double kBackToYardMs = 1200;
constexpr double kLightsMs = 600;
constexpr double kSkipLightsMs = 100;

std::string yesNo(bool value) { return value ? "true" : "false"; }

// The blocks' clips in order, the green one first; without a green block there is no lock to
// open, and the puzzle is left without blocks.
std::vector<std::shared_ptr<CSlidingBlock>> blockClips(const flash::display::MovieClip* puzzle) {
    std::vector<std::shared_ptr<CSlidingBlock>> blocks;
    for (const char* name : kBlockNames) {
        const auto clip = CFunctionsb::getChildAsMovieClip(puzzle, name);
        if (!clip) {
            // An empty list here means the green block itself is missing.
            if (blocks.empty()) {
                flash::utils::trace("shed lock: the puzzle has no green block");
                return {};
            }
            // A missing letter block is skipped, so positions in the list no longer match
            // kBlockNames.
            continue;
        }
        blocks.push_back(corecode::create<CSlidingBlock>(clip));
    }
    return blocks;
}

// One model block per clip in the same order, so a model index is also an index into the clip
// list.
std::vector<SlidingBlock> layout(const std::vector<std::shared_ptr<CSlidingBlock>>& clips) {
    std::vector<SlidingBlock> blocks;
    for (const auto& clip : clips) blocks.push_back(clip->fromArt());
    return blocks;
}
} // namespace

CShedLockPuzzle::CShedLockPuzzle(std::shared_ptr<flash::display::MovieClip> clip)
    : DragController(clip, "shedlock"), m_aBlocks(blockClips(clip.get())), m_lock(layout(m_aBlocks)) {
    // green stays null when no blocks were found.
    if (!m_aBlocks.empty()) green = m_aBlocks.front();
}

void CShedLockPuzzle::init() {
    DragController::init();
    showBlocks();
    // A shed door frame of 2 or more means the lock was already opened.
    if (CProgress::GETFRAME(key::shedDoor) >= 2) {
        // Opened already (the game was left in the second before the yard came back): the lock
        // shows open and takes no more presses.
        m_lock.skip();
        if (green && green->m_pClip) green->m_pClip->set_x(kGreenOutX);
        turnLightOn();
        return;
    }
    // The console skip is offered only while the lock is still shut.
    kit::setConsoleSkip(self<CShedLockPuzzle>(), &CShedLockPuzzle::skipPuzzle);
}

std::shared_ptr<CSlidingBlock> CShedLockPuzzle::getBlockOnSquare(int x, int y) const {
    const auto index = m_lock.blockOnSquare(x, y);
    // Returns null when no block covers the square.
    return index ? m_aBlocks[*index] : nullptr;
}

void CShedLockPuzzle::showBlocks() {
    // Moves each clip to its model block, index for index.
    for (std::size_t i = 0; i < m_aBlocks.size(); ++i) m_aBlocks[i]->show(m_lock.blocks()[i]);
}

void CShedLockPuzzle::onMDown() {
    const flash::geom::Point pointer = localPointer();
    // No cell means the press fell outside the grid, and nothing is picked up.
    const auto cell = SlidingBlockLock::cellAt(pointer.x, pointer.y);
    if (!cell) return;
    // The model is given a way to measure the pointer along any block, since only the clip knows
    // where its block lies on screen.
    const auto index = m_lock.press(cell->first, cell->second,
                                    [this](std::size_t i) { return m_aBlocks[i]->pointerAlong(m_lock.blocks()[i]); });
    if (!index) return;
    flash::utils::trace(m_lock.blocks()[*index].text());
    showBlocks();
    m_pDrag = m_aBlocks[*index];
    flash::utils::trace("picked up block impact: " + yesNo(m_lock.impactSeen()));
    // The caption shows on the first pick-up only; the flag is kept in progress.
    if (!CProgress::GETBOOL("shedPuzzle_first")) {
        CProgress::SETBOOL("shedPuzzle_first", true);
        kit::showCaption("yard3");
    }
}

void CShedLockPuzzle::onMUp() {
    if (!m_pDrag) return;
    // The release settles the block, and a hit is sounded if it knocked into another.
    const SlidingBlockLock::Step step = m_lock.release();
    showBlocks();
    if (step.hit) kit::play(kHit);
    m_pDrag = nullptr;
}

void CShedLockPuzzle::update() {
    const auto dragged = m_lock.dragged();
    // With no block held, the model is given 0.
    const double pointer = dragged ? m_aBlocks[*dragged]->pointerAlong(m_lock.blocks()[*dragged]) : 0;
    const SlidingBlockLock::Step step = m_lock.frame(pointer);
    // A solve is checked first and ends the frame's work, even if the model changed too.
    if (step.solved) {
        onSolved();
        return;
    }
    if (!step.updated) return;
    showBlocks();
    if (step.hit) kit::play(kHit);
    flash::utils::trace("updating block impact: " + yesNo(m_lock.impactSeen()));
}

void CShedLockPuzzle::onSolved() {
    m_pDrag = nullptr;
    kit::retireHint(42);
    CProgress::SETFRAME(key::shedDoor, 2, false);
    if (green && green->m_pClip) {
        // Any earlier tween is destroyed before a new one takes the green block.
        if (m_pTween) m_pTween->destructor();
        m_pTween = corecode::create<CTweenObject>(green->m_pClip);
        m_pTween->addTween({{"x", kGreenOutX}}, "Regular.easeInOut", 0.3);
    }
    kit::play(kUnlock);
    leaveAfterOpening(kLightsMs);
}

void CShedLockPuzzle::skipPuzzle() {
    // Does nothing if the model refuses the skip.
    if (!m_lock.skip()) return;
    m_pDrag = nullptr;
    CProgress::SETFRAME(key::shedDoor, 2, false);
    kit::play(kUnlock);
    leaveAfterOpening(kSkipLightsMs);
}

// Cancels any pending timers first, so a second opening never schedules the yard or the lamps
// twice. Both callbacks hold a weak reference, so a puzzle that has gone neither lights the lamps
// nor changes scene.
void CShedLockPuzzle::leaveAfterOpening(double lampMs) {
    cancelPauses();
    const std::weak_ptr<CShedLockPuzzle> weak = self<CShedLockPuzzle>();
    m_pPause = CPause::create(kBackToYardMs, [weak] {
        if (weak.lock()) kit::gotoScene(scene::Yard);
    });
    m_pLampPause = CPause::create(lampMs, [weak] {
        if (const auto me = weak.lock()) me->turnLightOn();
    });
}

// Stores the lights as on; the lights frame object shows its frame 2.
void CShedLockPuzzle::turnLightOn() { CProgress::SETFRAME(key::shedLockLights, 2); }

void CShedLockPuzzle::cancelPauses() {
    // Marks each pending pause for deletion, destroys it and empties its slot; empty slots are
    // skipped.
    for (auto* pause : {&m_pPause, &m_pLampPause}) {
        if (!*pause) continue;
        (*pause)->m_bDelete = true;
        (*pause)->destructor();
        *pause = nullptr;
    }
}

void CShedLockPuzzle::destructor() {
    DragController::destructor();
    // Destroys the blocks in reverse order, the green one last.
    for (auto it = m_aBlocks.rbegin(); it != m_aBlocks.rend(); ++it) (*it)->destructor();
    m_aBlocks.clear();
    green = nullptr;
    m_pDrag = nullptr;
    cancelPauses();
    if (m_pTween) m_pTween->destructor();
    m_pTween = nullptr;
}
