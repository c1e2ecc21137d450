#pragma once
#include "framework/kit/DragController.h"
#include "locations/house/attic/ChestRings.h"

#include <functional>

// The three rings on the chest's lid, dragged by the pointer's angle about the centre of the
// clip "rings" (children 0, 1 and 2: outer, middle, inner). It draws the rings and reports every
// release with what it did (a ring snapped, the puzzle solved).
//
// Made with corecode::create<CChestRingsDrag>(rings clip, on release).
class CChestRingsDrag : public kit::DragController {
    CORECODE_REFLECT
public:
    using ReleaseFunc = std::function<void(const ChestRings::Release&)>;

    CChestRingsDrag(std::shared_ptr<flash::display::MovieClip> clip, ReleaseFunc onRelease);
    void init() override;
    void destructor() override;

    // Every ring's clip at its rotation.
    void showRings();

    ChestRings m_rings;

protected:
    void onMDown() override;
    void onMUp() override;
    void update() override;

private:
    ReleaseFunc m_onRelease;
};
