/*
 * Drives the barrel standing on the cellar hatch. States 1 and 2 open the barrel close-up, state 3
 * starts a drag widget that rolls the drained barrel aside, and state 4 opens the hatch. The
 * widget reports each release, the first move away, and the end of the run; the end sets state 4.
 */
#include "locations/house/cellar/CFS_cellarBarrel.h"

#include "engine/CFunctionsb.h"
#include "framework/CProgress.h"
#include "locations/house/HouseNames.h"
#include "locations/house/cellar/CBarrelDrag.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_cellarBarrel, kit::FrameObject, {"dragEnd", corecode::method(&CFS_cellarBarrel::dragEnd)},
                 {"onBarrelUp", corecode::method(&CFS_cellarBarrel::onBarrelUp)})

using namespace house;

namespace {
const kit::Sound kBarrelMoved{"barrel_moved", "SFX/cellar_scene/barrel_moved.ogg"};
constexpr const char* kBarrelEmpty = "barrelEmpty";
} // namespace

kit::States CFS_cellarBarrel::states() {
    const auto full = [](int n) {
        return kit::state(n)
            .link("barrel_link", kit::goTo(scene::Barrel))
            .link("barrelInfo_link", kit::caption("cellar2"));
    };
    return {
        full(1),
        full(2),
        kit::state(3).then([this] { startRolling(); }),
        kit::state(4).link("tunnel_link", kit::goTo(scene::Hatch)),
    };
}

void CFS_cellarBarrel::startRolling() {
    const auto barrel = m_pClip ? CFunctionsb::getChildAsMovieClip(m_pClip.get(), "barrel") : nullptr;
    if (!barrel) return;
    // The callbacks hold only a weak pointer, so a widget outliving this object calls nothing on
    // it.
    const std::weak_ptr<CFS_cellarBarrel> weak = self<CFS_cellarBarrel>();
    CBarrelDrag::Callbacks callbacks{
        .onRelease =
            [weak] {
                if (const auto me = weak.lock()) me->onBarrelUp();
            },
        .onMovedAway = [] { CProgress::SETBOOL(kBarrelEmpty, true); },
        .onEnd =
            [weak] {
                if (const auto me = weak.lock()) me->dragEnd();
            },
    };
    m_pBarrelDrag = corecode::create<CBarrelDrag>(m_pClip, barrel, std::move(callbacks));
    keepForState(m_pBarrelDrag);
}

void CFS_cellarBarrel::onBarrelUp() {
    // The caption appears only for releases before the barrel has ever moved away.
    if (!CProgress::GETBOOL(kBarrelEmpty, false)) kit::showCaption("cellar10");
}

void CFS_cellarBarrel::dragEnd() {
    kit::retireHint(91);
    m_pBarrelDrag = nullptr;
    // State 4 shows the barrel rolled aside and the link to the hatch.
    setFrame(4);
    kit::play(kBarrelMoved);
}
