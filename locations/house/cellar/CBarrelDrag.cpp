#include "locations/house/cellar/CBarrelDrag.h"

#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CBarrelDrag, kit::DragController)

CBarrelDrag::CBarrelDrag(std::shared_ptr<flash::display::MovieClip> objectClip,
                         std::shared_ptr<flash::display::MovieClip> barrel, Callbacks callbacks)
    : DragController(std::move(objectClip), "barrelUpdate", barrel), m_pBarrel(std::move(barrel)),
      m_callbacks(std::move(callbacks)) {
    if (m_pBarrel) m_roll.place(m_pBarrel->x(), m_pBarrel->y());
}

void CBarrelDrag::destructor() {
    DragController::destructor();
    m_pBarrel = nullptr;
}

double CBarrelDrag::fingerX() const { return localPointer().x; }

void CBarrelDrag::onMDown() { m_roll.press(fingerX()); }

void CBarrelDrag::onMUp() {
    // Only a release that lets go of the barrel counts: the other presses in the cellar (the
    // door, the fuse box) have nothing to do with it.
    if (m_roll.release() && m_callbacks.onRelease) m_callbacks.onRelease();
}

void CBarrelDrag::update() {
    if (!m_pBarrel || m_pClip->currentFrame() != kRollingState) return;
    const bool wasAway = m_roll.movedAway;
    const BarrelRoll::Step step = m_roll.update(fingerX());
    m_pBarrel->set_x(m_roll.x);
    if (step == BarrelRoll::Step::ReachedEnd) {
        // Last: the end moves the object on, which disposes this widget.
        if (m_callbacks.onEnd) m_callbacks.onEnd();
        return;
    }
    if (m_roll.movedAway && !wasAway && m_callbacks.onMovedAway) m_callbacks.onMovedAway();
    m_pBarrel->set_rotation(m_roll.rotation);
    m_pBarrel->set_y(m_roll.y);
}
