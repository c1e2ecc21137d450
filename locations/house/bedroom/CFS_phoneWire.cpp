#include "locations/house/bedroom/CFS_phoneWire.h"

#include "framework/kit/ClipPress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CFS_phoneWire, kit::FrameObject, {"liftPhone", corecode::method(&CFS_phoneWire::liftPhone)},
                 {"onTapeDrop", corecode::method(&CFS_phoneWire::onTapeDrop)},
                 {"onWireClick", corecode::method(&CFS_phoneWire::onWireClick)})

namespace {
const kit::Sound kTapePlace{"tape_place", "SFX/mainbedroom_scene/tape_place.ogg"};
} // namespace

kit::States CFS_phoneWire::states() {
    return {
        kit::state(1).link("tape_link", [this] { onWireClick(); }).drop(item::tape, [this] { onTapeDrop(); }),
    };
}

void CFS_phoneWire::onState(int n) {
    if (n != 2 || !m_pClip) return;
    // The handset is lifted by a press anywhere on the scene's art; the press goes with the state.
    if (const auto scene = m_pClip->parent())
        keepForState(corecode::create<kit::ClipPress>(scene->shared_from_this(), [this] { liftPhone(); }));
}

void CFS_phoneWire::liftPhone() {
    // Leaving state 2 takes the press listener with it.
    if (frame() == 2) gotoSaveFrame(kLifted);
}

void CFS_phoneWire::onTapeDrop() {
    kit::retireHint(62);
    setFrame(2);
    kit::removeItem(item::tape);
    kit::play(kTapePlace);
}

void CFS_phoneWire::onWireClick() { kit::showCaption("mainbed1"); }
