#include "locations/grounds/shedlock/CFS_shedLock.h"

#include "engine/CFunctionsb.h"
#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/grounds/shedlock/CShedLockPuzzle.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_shedLock, kit::FrameObject, {"onCoverOff", corecode::method(&CFS_shedLock::onCoverOff)},
                 {"onCrowbar", corecode::method(&CFS_shedLock::onCrowbar)},
                 {"onCoverClick", corecode::method(&CFS_shedLock::onCoverClick)})

namespace {
const kit::Sound kPryPlate{"pry_plate_off_lock", "SFX/yard_scene/pry_plate_off_lock.ogg"};
constexpr const char* kCover = "puzzleCover";
} // namespace

kit::States CFS_shedLock::states() {
    return {
        kit::state(1)
            .link("crowbar_link", [this] { onCoverClick(); })
            .drop(item::crowbar, [this] { onCrowbar(); })
            .stoppedAnim(kCover, [this] { onCoverOff(); }),
        kit::state(2),
    };
}

void CFS_shedLock::onState(int n) {
    // The puzzle belongs to state 2, and the cover's hotspot to state 1: neither outlives its state.
    m_pPuzzle = n == 2 ? makeForState<CShedLockPuzzle>("puzzle") : nullptr;
}

// The cover comes off from the crowbar's use on: the stored state is 2 while it still animates.
bool CFS_shedLock::prying() const { return CProgress::GETFRAME(house::key::shedLock) >= 2; }

void CFS_shedLock::onCoverClick() {
    if (prying()) return;
    kit::showCaption("yard1");
}

void CFS_shedLock::onCrowbar() {
    // A second drop while the cover comes off would pry it again.
    if (prying()) return;
    kit::play(kPryPlate);
    kit::retireHint(41);
    if (const auto cover = CFunctionsb::getChildAsMovieClip(m_pClip.get(), kCover)) cover->play();
    setFrame(2, false);
    // The crowbar also pries up the hallway's floorboard; it leaves only after both uses.
    kit::usePart(item::crowbar, false, kit::SharedItemRule::frameAtLeast(house::key::puzzleBox, 3));
}

void CFS_shedLock::onCoverOff() { setFrame(2); }
