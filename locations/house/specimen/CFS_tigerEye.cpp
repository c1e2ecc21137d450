/*
 * The tiger's empty eye socket. Clicking it shows a caption. Dropping the ruby fills it, opens the
 * tiger's mouth, and moves the tiger to its frame 2.
 */
#include "locations/house/specimen/CFS_tigerEye.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/specimen/SpecimenKeys.h"

CORECODE_METHODS(CFS_tigerEye, kit::FrameObject, {"onRubyDropped", corecode::method(&CFS_tigerEye::onRubyDropped)},
                 {"onTigerEyeClicked", corecode::method(&CFS_tigerEye::onTigerEyeClicked)})

kit::States CFS_tigerEye::states() {
    return {
        kit::state(1)
            .link("tigerEye_link", [this] { onTigerEyeClicked(); })
            .drop(item::ruby, [this] { onRubyDropped(); }),
        kit::state(2),
    };
}

void CFS_tigerEye::onTigerEyeClicked() { kit::showCaption("spec4"); }

void CFS_tigerEye::onRubyDropped() {
    // The mouth on stage starts to open at once.
    CProgress::SETFRAME(specimen::tigerMouth, 2);
    setFrame(2);
    kit::removeItem(item::ruby);
    // The specimen tiger moves to 2 here, and to 3 when the key is taken from the mouth.
    CProgress::SETFRAME(specimen::specimenTiger, 2);
}
