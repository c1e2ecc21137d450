#include "locations/house/church/CFS_churchLock.h"

#include "engine/app/CG.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"

CORECODE_METHODS(CFS_churchLock, kit::FrameObject, {"onKeyAnimated", corecode::method(&CFS_churchLock::onKeyAnimated)},
                 {"onKeyDropped", corecode::method(&CFS_churchLock::onKeyDropped)},
                 {"onDoorClick", corecode::method(&CFS_churchLock::onDoorClick)},
                 {"gotoEnding", corecode::method(&CFS_churchLock::gotoEnding)})

namespace {
const kit::Sound kUnlock{"unlock_twice", "SFX/shared/unlock_twice.ogg"};
constexpr const char* kEnding = "COutroVideo_scene";
} // namespace

kit::States CFS_churchLock::states() {
    return {
        kit::state(1).link("key_link", [this] { onDoorClick(); }).drop(item::churchKey, [this] { onKeyDropped(); }),
        kit::state(2).anim("anim", [this] { onKeyAnimated(); }),
        kit::state(3).then([this] { requestEnding(); }),
    };
}

void CFS_churchLock::onDoorClick() {
    if (!CProgress::GETBOOL(std::string(item::churchKey) + "_collected", false)) kit::showCaption("church2");
}

void CFS_churchLock::onKeyDropped() {
    kit::useKey(*this, item::churchKey, 2, 3);
    kit::play(kUnlock);
}

void CFS_churchLock::onKeyAnimated() { setFrame(3); }

void CFS_churchLock::requestEnding() {
    kit::noteSceneTarget(kEnding);
    // Entering the close-up with the door already unlocked builds this state while the change into
    // the scene still runs, when a new request would be dropped: it waits for that change to end.
    if (CG::scenes) CG::scenes->callWhenChangeEnds(self<CFS_churchLock>(), "gotoEnding");
}

void CFS_churchLock::gotoEnding() {
    // Left before the change ended: the stored state brings the ending at the next visit.
    if (destroyed() || !CG::scenes) return;
    CG::scenes->GotoScene(kEnding, "", "white", 0.02);
}
