/*
 * Adapts the drag controller to ChestRings. Pointer down, held updates and release reach m_rings
 * in clip-local coordinates, and after every change the rings' child clips are rotated to match.
 * Each release is handed to the callback given at construction.
 */
#include "locations/house/attic/CChestRingsDrag.h"

#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CChestRingsDrag, kit::DragController)

CChestRingsDrag::CChestRingsDrag(std::shared_ptr<flash::display::MovieClip> clip, ReleaseFunc onRelease)
    : DragController(std::move(clip), "chestRings"), m_onRelease(std::move(onRelease)) {}

void CChestRingsDrag::init() {
    DragController::init();
    showRings();
}

// Clearing the callback first means a release handled during teardown reports nothing, since onMUp
// skips a null callback.
void CChestRingsDrag::destructor() {
    m_onRelease = nullptr;
    DragController::destructor();
}

void CChestRingsDrag::showRings() {
    if (!m_pClip) return;
    // Stops at the smaller of the ring count and the clip's child count, so a clip with fewer
    // children rotates only those.
    for (int i = 0; i < ChestRings::kRingCount && i < m_pClip->numChildren(); ++i)
        if (const auto ring = m_pClip->getChildAt(i)) ring->set_rotation(m_rings.rotation(i));
}

void CChestRingsDrag::onMDown() {
    const flash::geom::Point p = localPointer();
    m_rings.onRingDown(p.x, p.y);
}

void CChestRingsDrag::update() {
    // With no ring held there is nothing to turn or redraw.
    if (!m_rings.dragRing()) return;
    const flash::geom::Point p = localPointer();
    m_rings.update(p.x, p.y);
    showRings();
}

void CChestRingsDrag::onMUp() {
    const ChestRings::Release release = m_rings.onRingUp();
    showRings();
    // The callback is copied before the call, so the report still runs if the callback clears
    // m_onRelease.
    if (const ReleaseFunc report = m_onRelease) report(release);
}
