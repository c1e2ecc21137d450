#pragma once
#include "framework/kit/DragController.h"
#include "locations/grounds/shedlock/SlidingBlockLock.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class CPause;
class CSlidingBlock;
class CTweenObject;

// The sliding-block lock of the shed door on the clip "puzzle": the blocks "green" and "a".."g"
// start where the art puts them (snapped to the 77 px grid; nothing of their positions is
// saved), a press picks up the block under the pointer, any release lets it go, and the
// per-frame callback "shedlock" moves it. The green block reaching the leftmost column opens the
// shed door, slides the green block out, lights the lock 600 ms later and goes back to the yard
// after 1200 ms.
//
// Made with corecode::create<CShedLockPuzzle>(clip).
class CShedLockPuzzle : public kit::DragController {
    CORECODE_REFLECT
public:
    explicit CShedLockPuzzle(std::shared_ptr<flash::display::MovieClip> clip);
    void init() override;

    // Opens the lock at once (the developer console's skip); the blocks stay where they are.
    virtual void skipPuzzle();
    // The block on the cell, none for an empty cell.
    virtual std::shared_ptr<CSlidingBlock> getBlockOnSquare(int x, int y) const;
    virtual void turnLightOn();
    void destructor() override;

    const SlidingBlockLock& lock() const { return m_lock; }

    std::shared_ptr<CSlidingBlock> green;
    std::shared_ptr<CSlidingBlock> m_pDrag;
    std::vector<std::shared_ptr<CSlidingBlock>> m_aBlocks;
    std::shared_ptr<CPause> m_pPause;
    std::shared_ptr<CPause> m_pLampPause;
    std::shared_ptr<CTweenObject> m_pTween;

protected:
    void onMDown() override;
    void onMUp() override;
    void update() override;

private:
    void showBlocks();
    void onSolved();
    // The door is open: back to the yard 1200 ms later, the lights after `lampMs`.
    void leaveAfterOpening(double lampMs);
    void cancelPauses();

    SlidingBlockLock m_lock;
};
