/*
 * Ties the drag controller to a BedCoverSlide: press and release set whether the slide is held,
 * and each frame moves the cover child by the finger's x change, read in the object clip's
 * coordinates.
 */
#include "locations/house/bedroom/CBedCoverDrag.h"

#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CBedCoverDrag, kit::DragController)

CBedCoverDrag::CBedCoverDrag(std::shared_ptr<flash::display::MovieClip> objectClip,
                             std::shared_ptr<flash::display::MovieClip> cover)
    : DragController(std::move(objectClip), "coverUpdate", cover), m_pCover(std::move(cover)) {}

void CBedCoverDrag::destructor() {
    DragController::destructor();
    m_pCover = nullptr;
}

void CBedCoverDrag::onMDown() { m_slide.press(localPointer().x); }

void CBedCoverDrag::onMUp() { m_slide.release(); }

void CBedCoverDrag::update() {
    // The cover stays put once destructor has dropped it, or while the object clip shows any frame
    // but 1.
    if (!m_pCover || m_pClip->currentFrame() != 1) return;
    m_pCover->set_x(m_slide.update(m_pCover->x(), localPointer().x));
}
