/*
 * The spider's place in the butterfly case. Clicking it while empty shows a caption. Dropping the
 * spider fills it, sets the tag swinging, and moves the case link to its next frame.
 */
#include "locations/house/specimen/CFS_caseSpider.h"

#include "framework/CProgress.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/specimen/SpecimenKeys.h"

CORECODE_METHODS(CFS_caseSpider, kit::FrameObject,
                 {"onSpiderDropped", corecode::method(&CFS_caseSpider::onSpiderDropped)},
                 {"onClickSpiderLink", corecode::method(&CFS_caseSpider::onClickSpiderLink)})

kit::States CFS_caseSpider::states() {
    return {
        kit::state(1)
            .link("spider_link", [this] { onClickSpiderLink(); })
            .drop(item::spider, [this] { onSpiderDropped(); }),
        kit::state(2),
    };
}

void CFS_caseSpider::onClickSpiderLink() { kit::showCaption("spec3"); }

void CFS_caseSpider::onSpiderDropped() {
    kit::removeItem(item::spider);
    setFrame(2);
    // The tag on stage starts to swing; the key it frees is stored at once.
    CProgress::SETFRAME(specimen::caseTag, 2);
    // This frame is stored only: the tag on stage reaches 3 through its own animation, while a
    // later visit starts it with the key already free.
    CProgress::SETFRAME(specimen::caseTag, 3, false);
    CProgress::SETFRAME(specimen::caseLink, 2);
}
