/*
 * The tiger's mouth as a chain of states. It stays at 1 until the ruby goes in, then 2 plays the
 * opening animation, whose end moves it to 3. At 3 the kitchen key can be taken, then 4 plays the
 * closing animation, whose end moves it to 5.
 */
#include "locations/house/specimen/CFS_tigerMouth.h"

#include "framework/CProgress.h"
#include "locations/Items.h"
#include "locations/house/specimen/SpecimenKeys.h"

CORECODE_METHODS(CFS_tigerMouth, kit::FrameObject, {"onMouthClosed", corecode::method(&CFS_tigerMouth::onMouthClosed)},
                 {"onCollectKey", corecode::method(&CFS_tigerMouth::onCollectKey)},
                 {"onMouthOpen", corecode::method(&CFS_tigerMouth::onMouthOpen)})

namespace {
const kit::Sound kMouthOpen{"tiger_mouth_open", "SFX/specimen_scene/tiger_mouth_open.ogg"};
const kit::Sound kMouthClose{"tiger_mouth_close", "SFX/specimen_scene/tiger_mouth_close.ogg"};
} // namespace

kit::States CFS_tigerMouth::states() {
    return {
        kit::state(1),
        kit::state(2).anim("anim", [this] { onMouthOpen(); }).sound(kMouthOpen).store(3),
        kit::state(3).item("key", item::kitchenKey, [this] { onCollectKey(); }),
        // The opening animation went with state 2's row.
        kit::state(4).anim("animClose", [this] { onMouthClosed(); }).sound(kMouthClose),
        kit::state(5),
    };
}

void CFS_tigerMouth::onMouthOpen() { setFrame(3); }

void CFS_tigerMouth::onCollectKey() {
    kit::retireHint(23);
    CProgress::SETFRAME(specimen::specimenTiger, 3);
    setFrame(4);
    // Frame 4 plays the closing animation now, while 5 is stored without being shown, so a later
    // visit finds the mouth already closed.
    setFrame(5, false);
}

void CFS_tigerMouth::onMouthClosed() { setFrame(5); }
