/*
 * Runs the cellar door's keyhole as a chain of states. With the newspaper under the door, the
 * screwdriver pushes the key out onto it. The key, picked up from the paper, then turns in the
 * lock until state 5, which the lock scene requires before the handle opens the door. Each drop
 * first checks that the stored cover angle holds the cover aside.
 */
#include "locations/house/cellar/CFS_cellarKeyhole.h"

#include "engine/CFunctionsb.h"
#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "locations/house/widgets/CDoorCover.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_cellarKeyhole, kit::FrameObject,
                 {"checkKeyHoleAccess", corecode::method(&CFS_cellarKeyhole::checkKeyHoleAccess)},
                 {"onKeyTurned", corecode::method(&CFS_cellarKeyhole::onKeyTurned)},
                 {"onKeyDrop", corecode::method(&CFS_cellarKeyhole::onKeyDrop)},
                 {"onScrewdriverDrop", corecode::method(&CFS_cellarKeyhole::onScrewdriverDrop)})

namespace {
const kit::Sound kPushKey{"screwdriver_push_key", "SFX/cellar_scene/screwdriver_push_key.ogg"};
const kit::Sound kUnlock{"unlock_twice", "SFX/shared/unlock_twice.ogg"};
} // namespace

kit::States CFS_cellarKeyhole::states() {
    return {
        kit::state(1)
            .link("screwdriver_link", kit::caption("cellar5"))
            .drop(item::screwdriver, [this] { onScrewdriverDrop(); }),
        kit::state(2).anim("poke_anim", to(3)).sound(kPushKey),
        kit::state(3).link("key_link").drop(item::cellarKey, [this] { onKeyDrop(); }),
        kit::state(4).anim("anim", [this] { onKeyTurned(); }).sound(kUnlock),
        kit::state(5),
    };
}

void CFS_cellarKeyhole::onState(int n) {
    m_pLockCover = corecode::create<CDoorCover>(CFunctionsb::getChildAsMovieClip(m_pClip.get(), "cover"));
    // The cover swings only in the states that accept a drop, 1 and 3.
    m_pLockCover->m_bEnabled = n == 1 || n == 3;
    keepForState(m_pLockCover);
}

bool CFS_cellarKeyhole::checkKeyHoleAccess() {
    const double angle = CProgress::GETVAL(CDoorCover::kStoredAngleKey, 0);
    // For example, with limit L, a stored angle just above L or just below -L gives access. An
    // angle of exactly ±L, or the default 0, does not.
    return angle > CDoorCover::kSwingLimit || angle < -CDoorCover::kSwingLimit;
}

void CFS_cellarKeyhole::onScrewdriverDrop() {
    // Without the paper slid under the door (newspaper frame 3), the drop only shows a caption and
    // nothing changes.
    if (CProgress::GETFRAME(house::key::newspaper) != 3) {
        kit::showCaption("cellar6");
        return;
    }
    // While the cover hides the keyhole, the drop is ignored without a caption.
    if (!checkKeyHoleAccess()) return;
    // The key drops onto the newspaper beyond the door; the paper shows it when next built.
    animateThenStore(2, 3);
    // Newspaper state 4 is the paper with the key on it, ready to be pulled back under the door.
    CProgress::SETFRAME(house::key::newspaper, 4, false);
    kit::retireHint(5);
}

void CFS_cellarKeyhole::onKeyDrop() {
    if (!checkKeyHoleAccess()) return;
    kit::useKey(*this, item::cellarKey, 4, 5);
    // Retired with the stored result, not at the animation's end: a player who leaves while the
    // key turns has still unlocked the door.
    kit::retireHint(7);
}

// State 5 is the unlocked keyhole the lock scene checks before letting the handle open the door.
void CFS_cellarKeyhole::onKeyTurned() { setFrame(5); }
